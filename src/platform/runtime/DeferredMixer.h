#pragma once
// The sound device, opened from the second frame on, on a thread of its own: finding and opening
// a device can take a tenth of a second (longer where there is none), and neither start-up nor a
// frame should wait for it. A sound asked for before it is open waits for the device (opening it
// at once if it was not begun). Nothing plays before the device is open, so no channel is lost in
// between.
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "audio/AudioMixer.h"

namespace tavro {

class DeferredMixer : public AudioMixer {
public:
    using Opener = std::function<std::unique_ptr<AudioMixer>()>;
    explicit DeferredMixer(Opener open) : open_(std::move(open)) {}
    // Waits for an open still under way, so the device closes on this thread.
    ~DeferredMixer() override;

    ChannelId play(const SoundPtr& sound, double startMs, int passes, double volume,
                   std::function<void()> onComplete) override;
    void setVolume(ChannelId ch, double volume) override;
    double volume(ChannelId ch) const override;
    void stop(ChannelId ch) override;
    bool playing(ChannelId ch) const override;
    double position(ChannelId ch) const override;
    void setPaused(bool paused) override;
    void poll() override;
    // Kept until the device is taken over, then passed on in order.
    void prefetch(const SoundPtr& sound) override;
    bool silent() const override;
    bool opened() const { return inner_ != nullptr; }

private:
    AudioMixer& device();
    void takeOver(std::unique_ptr<AudioMixer> opened);

    Opener open_;
    std::future<std::unique_ptr<AudioMixer>> opening_;  // valid while the worker opens the device
    std::unique_ptr<AudioMixer> inner_;
    std::vector<SoundPtr> prefetched_;
    bool paused_ = false;
    int polls_ = 0;
};

}  // namespace tavro
