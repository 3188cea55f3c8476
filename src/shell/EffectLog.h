#pragma once
// The mixer the effect master plays through: it passes everything on and notes the identifier
// of every effect started, in order, for the state dump.
#include <map>
#include <string>
#include <vector>

#include "audio/AudioMixer.h"

namespace tavro {

class EffectLog : public AudioMixer {
public:
    explicit EffectLog(AudioMixer& inner) : inner_(inner) {}

    // Which identifier a sound stands for; the first name given to a sound is kept.
    void name(const SoundPtr& sound, std::string soundId);
    const std::vector<std::string>& started() const { return started_; }

    ChannelId play(const SoundPtr& sound, double startMs, int passes, double volume,
                   std::function<void()> onComplete) override;
    void setVolume(ChannelId ch, double volume) override { inner_.setVolume(ch, volume); }
    double volume(ChannelId ch) const override { return inner_.volume(ch); }
    void stop(ChannelId ch) override { inner_.stop(ch); }
    bool playing(ChannelId ch) const override { return inner_.playing(ch); }
    double position(ChannelId ch) const override { return inner_.position(ch); }
    void setPaused(bool paused) override { inner_.setPaused(paused); }
    void poll() override { inner_.poll(); }
    void prefetch(const SoundPtr& sound) override { inner_.prefetch(sound); }
    bool silent() const override { return inner_.silent(); }

private:
    AudioMixer& inner_;
    std::map<const Sound*, std::string> names_;
    std::vector<std::string> started_;
};

}  // namespace tavro
