#pragma once
// The desktop mixer, on the sound card. Sounds made from a source are played from PCM its worker
// makes ahead (effects, held in a bounded cache) or read as they play (streamed music). A device that cannot open is not fatal: the mixer is then
// silent() and runs its channels on the system clock as the headless mixer does, so the game's
// completion reports still arrive. Only one mixer holds the device at a time; a second one is
// silent.
#include <memory>

#include "audio/AudioMixer.h"

namespace tavro {

class HeadlessMixer;
class SoundCache;
class SystemClock;

class SdlMixer : public AudioMixer {
public:
    SdlMixer();
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    ChannelId play(const SoundPtr& sound, double startMs, int passes, double volume,
                   std::function<void()> onComplete) override;
    void setVolume(ChannelId ch, double volume) override;
    double volume(ChannelId ch) const override;
    void stop(ChannelId ch) override;
    bool playing(ChannelId ch) const override;
    double position(ChannelId ch) const override;
    void setPaused(bool paused) override;
    void poll() override;
    void prefetch(const SoundPtr& sound) override;
    bool silent() const override { return fallback_ != nullptr; }

private:
    // Starts the plays whose PCM the worker has made since (or reports those it cannot make).
    void startMade();

    // The effects' PCM, made on its worker; it outlives the channels that play from it.
    std::unique_ptr<SoundCache> cache_;
    struct Impl;  // the open device and its channels
    std::unique_ptr<Impl> impl_;
    // In place of the device when it did not open.
    std::unique_ptr<SystemClock> clock_;
    std::unique_ptr<HeadlessMixer> fallback_;
};

}  // namespace tavro
