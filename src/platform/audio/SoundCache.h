#pragma once
// The whole PCM of sounds made from their sources (effects), made on a worker thread ahead of
// their play and held up to a bound in bytes. When a newly made sound takes the cache past its
// bound, the least recently used go; a sound some channel still plays is never dropped (its
// holder keeps the PCM alive, and the cache keeps counting it until the channel lets go), so the
// cache may stand over its bound while more than the bound is sounding at once.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "audio/AudioMixer.h"

namespace tavro {

class SoundCache {
public:
    explicit SoundCache(size_t maxBytes);
    // Finishes the sound the worker is making, if any, and drops the rest of the queue.
    ~SoundCache();
    SoundCache(const SoundCache&) = delete;
    SoundCache& operator=(const SoundCache&) = delete;

    // Queues a sound (one with a source) to be made, behind what is queued already. One held
    // already counts as used now; one queued or being made is left as it is.
    void prefetch(const SoundPtr& sound);
    // The made PCM, when it is ready; this counts as a use. Otherwise the sound goes to the
    // front of the queue, and get waits up to `wait` for it. Null when it is not ready by then,
    // or when it cannot be made (see failed).
    SoundPtr get(const SoundPtr& sound, std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    // True when making the sound threw; it is not tried again.
    bool failed(const SoundPtr& sound) const;
    // True when the sound's PCM is made and held.
    bool holds(const SoundPtr& sound) const;

    size_t bytes() const;
    size_t maxBytes() const { return maxBytes_; }

private:
    enum class State { Queued, Making, Ready, Failed };
    struct Entry {
        SoundPtr sound;  // keeps the key alive
        SoundPtr pcm;
        State state = State::Queued;
        uint64_t used = 0;
        size_t bytes = 0;
    };

    static Entry newEntry(const SoundPtr& sound);
    void run();
    // Drops the least recently used sounds that nothing plays until the bound holds.
    void trim(const Sound* keep);
    void queueFront(const Sound* key);

    const size_t maxBytes_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // the worker: work queued, or stop
    std::condition_variable made_;  // a waiting get: something was made
    std::unordered_map<const Sound*, Entry> entries_;
    std::deque<const Sound*> queue_;
    size_t bytes_ = 0;
    uint64_t clock_ = 0;
    bool stop_ = false;
    std::thread worker_;  // last: it starts once the rest is built
};

}  // namespace tavro
