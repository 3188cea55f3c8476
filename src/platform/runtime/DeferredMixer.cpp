#include "runtime/DeferredMixer.h"

#include <chrono>

namespace tavro {

DeferredMixer::~DeferredMixer() {
    if (opening_.valid()) opening_.wait();
}

AudioMixer& DeferredMixer::device() {
    if (!inner_) takeOver(opening_.valid() ? opening_.get() : open_());
    return *inner_;
}

// On the game's thread: what was asked for while the device was opening is passed on now.
void DeferredMixer::takeOver(std::unique_ptr<AudioMixer> opened) {
    inner_ = std::move(opened);
    if (paused_) inner_->setPaused(true);
    for (const SoundPtr& s : prefetched_) inner_->prefetch(s);
    prefetched_.clear();
    prefetched_.shrink_to_fit();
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

// Polled once a frame: the first poll comes before the first frame is drawn, the second after,
// and begins the open; each later one takes the device over once it is open, without waiting.
void DeferredMixer::poll() {
    if (!inner_) {
        if (++polls_ < 2) return;
        if (!opening_.valid()) opening_ = std::async(std::launch::async, open_);
        if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        takeOver(opening_.get());
    }
    inner_->poll();
}

void DeferredMixer::prefetch(const SoundPtr& sound) {
    if (inner_) inner_->prefetch(sound);
    else prefetched_.push_back(sound);
}

bool DeferredMixer::silent() const { return inner_ && inner_->silent(); }

}  // namespace tavro
