#pragma once
// A mixer with no device: channels run on a clock from their sounds' real lengths. A channel
// started at t with offset o and n passes over a sound of length L reports at t + n * (L - o);
// a pass shorter than 1 ms counts as 1 ms, so a long loop of an empty pass still takes time.
// Paused time does not count. The headless backend drives it with the simulated clock; the
// desktop mixer falls back to it, on the system clock, when no device opens.
#include <cstdint>
#include <map>

#include "audio/AudioMixer.h"
#include "time/Clock.h"

namespace tavro {

class HeadlessMixer : public AudioMixer {
public:
    explicit HeadlessMixer(const Clock& clock) : clock_(clock) {}

    ChannelId play(const SoundPtr& sound, double startMs, int passes, double volume,
                   std::function<void()> onComplete) override;
    void setVolume(ChannelId ch, double volume) override;
    double volume(ChannelId ch) const override;
    void stop(ChannelId ch) override;
    bool playing(ChannelId ch) const override { return channels_.count(ch) > 0; }
    double position(ChannelId ch) const override;
    void setPaused(bool paused) override;
    void poll() override;

private:
    struct Channel {
        double offsetMs;   // where every pass starts
        double lengthMs;   // the sound's length
        double passMs;     // one pass, at least 1 ms
        double beganAt;    // running time at start
        double endsAt;     // running time of the report
        double volume;
        std::function<void()> onComplete;
    };
    double runningMs() const;  // clock time minus paused time
    // The channel whose report is due first (the earliest started on a tie), or end().
    std::map<ChannelId, Channel>::iterator nextDue(double now);

    const Clock& clock_;
    std::map<ChannelId, Channel> channels_;  // by id, which is start order
    ChannelId next_ = 1;
    bool paused_ = false;
    int64_t pausedAt_ = 0;
    int64_t pausedTotal_ = 0;
};

}  // namespace tavro
