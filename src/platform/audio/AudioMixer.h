#pragma once
// Sound playback on channels. A channel plays a sound a number of passes; every pass, the
// first included, starts at the start offset. Its volume may exceed 1 (samples are clipped) and
// may change while it plays. After the last pass the channel reports once; a stopped channel
// never reports. Reports are delivered by poll(), on the main thread, between ticks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundSource.h"

namespace tavro {

// Decoded or synthesised PCM: interleaved signed 16-bit. A sound either holds its samples or
// names the source they are made from (then always 44100 Hz stereo); a streamed sound is read
// from its source as it plays and never made whole.
struct Sound {
    std::string name;
    int sampleRate = 44100;
    int channels = 2;
    std::vector<int16_t> samples;
    std::shared_ptr<const SoundSource> source;
    bool streamed = false;
    double lengthMs() const {
        if (source) return double(source->frames()) * 1000.0 / 44100.0;
        return channels && sampleRate ? samples.size() * 1000.0 / (double(channels) * sampleRate) : 0;
    }
};
using SoundPtr = std::shared_ptr<const Sound>;

using ChannelId = int64_t;  // 0 is never a channel

class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    // Starts a channel; 0 when the sound cannot play (no device is not an error: see silent()).
    virtual ChannelId play(const SoundPtr& sound, double startMs, int passes, double volume,
                           std::function<void()> onComplete) = 0;
    virtual void setVolume(ChannelId ch, double volume) = 0;
    // The channel's volume factor as last set; 0 for a channel that is not playing.
    virtual double volume(ChannelId ch) const = 0;
    virtual void stop(ChannelId ch) = 0;
    virtual bool playing(ChannelId ch) const = 0;
    // Position of the channel within its current pass, in ms from the sound's start.
    virtual double position(ChannelId ch) const = 0;
    // Pauses and resumes every channel (suspend and resume).
    virtual void setPaused(bool paused) = 0;
    // Delivers the completion reports that are due.
    virtual void poll() = 0;
    // Asks for a sound's PCM to be made ahead of its first play (a sound from a source, not
    // streamed); it may push the least recently used out of the mixer's cache. A mixer that
    // plays nothing aloud needs no PCM and ignores it.
    virtual void prefetch(const SoundPtr&) {}
    // True when no device could be opened and everything plays silently.
    virtual bool silent() const { return false; }
};

}  // namespace tavro
