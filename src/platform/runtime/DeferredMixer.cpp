#include "runtime/DeferredMixer.h"

namespace tavro {

AudioMixer& DeferredMixer::device() {
    if (!inner_) {
        inner_ = open_();
        if (paused_) inner_->setPaused(true);
        for (const SoundPtr& s : prefetched_) inner_->prefetch(s);
        prefetched_.clear();
        prefetched_.shrink_to_fit();
    }
    return *inner_;
}

ChannelId DeferredMixer::play(const SoundPtr& sound, double startMs, int passes, double volume,
                              std::function<void()> onComplete) {
    return device().play(sound, startMs, passes, volume, std::move(onComplete));
}

// Before the device is open no channel exists, so these have nothing to act on.
void DeferredMixer::setVolume(ChannelId ch, double volume) {
    if (inner_) inner_->setVolume(ch, volume);
}
double DeferredMixer::volume(ChannelId ch) const { return inner_ ? inner_->volume(ch) : 0; }
void DeferredMixer::stop(ChannelId ch) {
    if (inner_) inner_->stop(ch);
}
bool DeferredMixer::playing(ChannelId ch) const { return inner_ && inner_->playing(ch); }
double DeferredMixer::position(ChannelId ch) const { return inner_ ? inner_->position(ch) : 0; }

void DeferredMixer::setPaused(bool paused) {
    paused_ = paused;
    if (inner_) inner_->setPaused(paused);
}

// Polled once a frame: the first poll comes before the first frame is drawn, the second after.
void DeferredMixer::poll() {
    if (!inner_ && ++polls_ < 2) return;
    device().poll();
}

void DeferredMixer::prefetch(const SoundPtr& sound) {
    if (inner_) inner_->prefetch(sound);
    else prefetched_.push_back(sound);
}

bool DeferredMixer::silent() const { return inner_ && inner_->silent(); }

}  // namespace tavro
