/*
 * Keeps the times at which channels would start and end, with no sound made. play() fixes a
 * channel's end on a running time that stands still while paused; position() works from the same
 * times, and poll() reports and removes the channels whose end has come. Until that poll a
 * finished channel still counts as playing.
 */
#include "audio/HeadlessMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/SampleGain.h"

namespace tavro {

ChannelId HeadlessMixer::play(const SoundPtr& sound, double startMs, int passes, double volume,
                              std::function<void()> onComplete) {
    if (!sound || passes < 1) return 0;
    Channel ch;
    ch.lengthMs = sound->lengthMs();
    ch.offsetMs = std::clamp(std::isfinite(startMs) ? startMs : 0.0, 0.0, ch.lengthMs);
    ch.passMs = std::max(ch.lengthMs - ch.offsetMs, 1.0);
    ch.beganAt = runningMs();
    // For a 1000 ms sound from 250 ms with 2 passes, passMs is 750 and the report is due 1500 ms
    // after the start.
    ch.endsAt = ch.beganAt + passes * ch.passMs;
    ch.volume = sanitizeVolume(volume);
    ch.onComplete = std::move(onComplete);
    ChannelId id = next_++;
    channels_.emplace(id, std::move(ch));
    return id;
}

void HeadlessMixer::setVolume(ChannelId ch, double volume) {
    auto it = channels_.find(ch);
    if (it != channels_.end()) it->second.volume = sanitizeVolume(volume);
}

double HeadlessMixer::volume(ChannelId ch) const {
    auto it = channels_.find(ch);
    return it == channels_.end() ? 0.0 : it->second.volume;
}

void HeadlessMixer::stop(ChannelId ch) { channels_.erase(ch); }

double HeadlessMixer::position(ChannelId ch) const {
    auto it = channels_.find(ch);
    if (it == channels_.end()) return 0.0;
    const Channel& c = it->second;
    double now = runningMs();
    if (now >= c.endsAt) return c.lengthMs;  // finished, report not yet polled
    // In the example in play(), 800 ms after the start is 50 ms into the second pass: position
    // 300.
    double inPass = std::fmod(now - c.beganAt, c.passMs);
    return std::min(c.offsetMs + inPass, c.lengthMs);
}

void HeadlessMixer::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused)
        pausedAt_ = clock_.millis();
    else
        pausedTotal_ += clock_.millis() - pausedAt_;
}

double HeadlessMixer::runningMs() const {
    // Paused at 5000 and resumed at 7000, the running time stays 5000 all the while and goes on
    // from there.
    int64_t now = paused_ ? pausedAt_ : clock_.millis();
    return double(now - pausedTotal_);
}

std::map<ChannelId, HeadlessMixer::Channel>::iterator HeadlessMixer::nextDue(double now) {
    auto best = channels_.end();
    for (auto it = channels_.begin(); it != channels_.end(); ++it) {
        if (it->second.endsAt > now) continue;
        if (best == channels_.end() || it->second.endsAt < best->second.endsAt) best = it;
    }
    return best;
}

void HeadlessMixer::poll() {
    double now = runningMs();
    // One at a time: a report may stop or start other channels.
    for (auto it = nextDue(now); it != channels_.end(); it = nextDue(now)) {
        auto done = std::move(it->second.onComplete);
        // Removed before the report runs, so the callback finds the channel gone and may change
        // channels_ freely.
        channels_.erase(it);
        if (done) done();
    }
}

}  // namespace tavro
