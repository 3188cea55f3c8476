/*
 * Callers and one worker thread share a map of entries and a queue of keys under one mutex. An
 * entry starts as Queued, becomes Making when the worker takes it from the front of the queue, and
 * ends as Ready or Failed. The PCM is made with the lock released, so callers can queue or look up
 * sounds meanwhile. Failed entries stay in the map, which is what stops a sound from being tried
 * again.
 */
#include "audio/SoundCache.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace tavro {

SoundCache::Entry SoundCache::newEntry(const SoundPtr& sound) {
    Entry e;
    e.sound = sound;
    return e;
}

SoundCache::SoundCache(size_t maxBytes) : maxBytes_(maxBytes), worker_([this] { run(); }) {}

SoundCache::~SoundCache() {
    {
        // stop_ changes under the lock, so the worker cannot miss it between testing its condition
        // and going to sleep. The worker looks at it only between sounds, so the join lasts as
        // long as the one being made.
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    worker_.join();
}

void SoundCache::prefetch(const SoundPtr& sound) {
    if (!sound || !sound->source) return;
    {
        std::lock_guard lock(mutex_);
        if (stop_) return;
        if (auto it = entries_.find(sound.get()); it != entries_.end()) {
            // Held already: wanted soon, so it is now the most recently used.
            if (it->second.state == State::Ready) it->second.used = ++clock_;
            return;
        }
        entries_.emplace(sound.get(), newEntry(sound));
        queue_.push_back(sound.get());
    }
    wake_.notify_one();
}

SoundPtr SoundCache::get(const SoundPtr& sound, std::chrono::milliseconds wait) {
    if (!sound || !sound->source) return nullptr;
    const Sound* key = sound.get();
    std::unique_lock lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(key, newEntry(sound));
        queue_.push_front(key);
        wake_.notify_one();
    } else if (it->second.state == State::Queued) {
        queueFront(key);
    }
    // Looked up afresh after every wake: once made, the entry may even have been pushed out.
    auto settled = [&] {
        auto at = entries_.find(key);
        return at == entries_.end() || at->second.state == State::Ready || at->second.state == State::Failed;
    };
    // The wait releases the lock, without which the worker could not store its result. The
    // deadline is fixed up front, so wakes for other sounds do not extend it, and a zero wait just
    // tests once.
    made_.wait_until(lock, std::chrono::steady_clock::now() + wait, settled);
    it = entries_.find(key);
    if (it == entries_.end() || it->second.state != State::Ready) return nullptr;
    // clock_ counts uses, not time: the larger number is the more recent use.
    it->second.used = ++clock_;
    return it->second.pcm;
}

void SoundCache::queueFront(const Sound* key) {
    auto at = std::find(queue_.begin(), queue_.end(), key);
    if (at != queue_.end()) queue_.erase(at);
    queue_.push_front(key);
}

bool SoundCache::failed(const SoundPtr& sound) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(sound.get());
    return it != entries_.end() && it->second.state == State::Failed;
}

bool SoundCache::holds(const SoundPtr& sound) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(sound.get());
    return it != entries_.end() && it->second.state == State::Ready;
}

size_t SoundCache::bytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

void SoundCache::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        const Sound* key = queue_.front();
        queue_.pop_front();
        Entry& entry = entries_.at(key);
        entry.state = State::Making;
        // Its own reference, because the entry belongs to the lock and must not be read while the
        // sound is made.
        const SoundPtr sound = entry.sound;
        lock.unlock();
        SoundPtr pcm;
        try {
            pcm = std::make_shared<const Sound>(sound->source->make());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "audio: %s: %s\n", sound->name.c_str(), e.what());
        }
        lock.lock();
        // Only trim erases entries, and it leaves those being made alone.
        Entry& done = entries_.at(key);
        if (pcm) {
            done.pcm = std::move(pcm);
            done.bytes = done.pcm->samples.size() * sizeof(int16_t);
            done.state = State::Ready;
            done.used = ++clock_;
            bytes_ += done.bytes;
            // The new sound is spared even if it alone is over the bound, so a get waiting for it
            // can still find it.
            trim(key);
        } else {
            done.state = State::Failed;
        }
        // Failures wake the waiters too, and all of them, since each may be waiting for a
        // different sound.
        made_.notify_all();
    }
}

// Call with the mutex held. With a bound of 100, A (60 bytes, used 1), B (30, used 2) and a new C
// of 50 make 140; dropping A leaves 80 and the loop ends.
void SoundCache::trim(const Sound* keep) {
    while (bytes_ > maxBytes_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            const Entry& e = it->second;
            // A channel holding the PCM keeps it: use_count only falls without the lock held.
            if (it->first == keep || e.state != State::Ready || e.pcm.use_count() > 1) continue;
            if (oldest == entries_.end() || e.used < oldest->second.used) oldest = it;
        }
        // Nothing more can go now; the next sound made tries again.
        if (oldest == entries_.end()) return;
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
}

}  // namespace tavro
