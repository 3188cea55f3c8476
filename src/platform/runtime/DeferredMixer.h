#pragma once
// The sound device, opened on the second frame rather than at start-up: finding and opening a
// device can take a tenth of a second (longer where there is none), and the first frame should
// not wait for it. A sound asked for before then opens the device at once. Nothing plays before
// the device is open, so no channel is lost in between.
#include <functional>
#include <memory>
#include <vector>

#include "audio/AudioMixer.h"

namespace tavro {

class DeferredMixer : public AudioMixer {
public:
    using Opener = std::function<std::unique_ptr<AudioMixer>()>;
    explicit DeferredMixer(Opener open) : open_(std::move(open)) {}

    ChannelId play(const SoundPtr& sound, double startMs, int passes, double volume,
                   std::function<void()> onComplete) override;
    void setVolume(ChannelId ch, double volume) override;
    double volume(ChannelId ch) const override;
    void stop(ChannelId ch) override;
    bool playing(ChannelId ch) const override;
    double position(ChannelId ch) const override;
    void setPaused(bool paused) override;
    void poll() override;
    // Kept until the device opens, then passed on in order.
    void prefetch(const SoundPtr& sound) override;
    bool silent() const override;
    bool opened() const { return inner_ != nullptr; }

private:
    AudioMixer& device();

    Opener open_;
    std::unique_ptr<AudioMixer> inner_;
    std::vector<SoundPtr> prefetched_;
    bool paused_ = false;
    int polls_ = 0;
};

}  // namespace tavro
