#pragma once
// A sound source for the cache and mixer tests: a known pattern of samples, a count of how often
// it was made, and, when asked, a gate that holds the maker until the test opens it, so a test can
// catch a sound "not made yet" or a worker in the middle of making one.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "audio/AudioMixer.h"
#include "audio/SoundSource.h"

namespace tavro::test {

class TestSource : public SoundSource {
public:
    // Frame i of the pattern, on both channels.
    static int16_t at(size_t i, int16_t level) { return int16_t(level - int16_t(i % 7) * 10); }

    TestSource(size_t frames, int16_t level) : frames_(frames), level_(level) {}

    size_t frames() const override { return frames_; }
    Sound make() const override {
        {
            std::unique_lock lock(mutex_);
            waiting_ = true;
            gateChanged_.wait(lock, [&] { return open_; });
        }
        ++made;
        if (fails) throw std::runtime_error("cannot be made");
        Sound s;
        for (size_t i = 0; i < frames_; ++i) s.samples.insert(s.samples.end(), 2, at(i, level_));
        return s;
    }
    std::unique_ptr<PcmReader> open(size_t from) const override;

    void hold() { setGate(false); }
    void release() { setGate(true); }
    // True once a maker is at the gate.
    bool reached() const {
        std::lock_guard lock(mutex_);
        return waiting_;
    }

    mutable std::atomic<int> made{0};
    bool fails = false;

private:
    void setGate(bool open) {
        {
            std::lock_guard lock(mutex_);
            open_ = open;
        }
        gateChanged_.notify_all();
    }

    size_t frames_;
    int16_t level_;
    mutable std::mutex mutex_;
    mutable std::condition_variable gateChanged_;
    mutable bool waiting_ = false;
    bool open_ = true;
};

class TestReader : public PcmReader {
public:
    TestReader(size_t frames, int16_t level, size_t from) : frames_(frames), level_(level), from_(from), pos_(from) {}
    size_t read(int16_t* out, size_t frames) override {
        size_t n = pos_ < frames_ ? std::min(frames, frames_ - pos_) : 0;
        for (size_t i = 0; i < n; ++i) out[2 * i] = out[2 * i + 1] = TestSource::at(pos_ + i, level_);
        pos_ += n;
        return n;
    }
    void rewind() override { pos_ = from_; }

private:
    size_t frames_;
    int16_t level_;
    size_t from_, pos_;
};

inline std::unique_ptr<PcmReader> TestSource::open(size_t from) const {
    return std::make_unique<TestReader>(frames_, level_, from);
}

// A sound handle on a test source; streamed or made whole.
inline SoundPtr soundFrom(std::shared_ptr<TestSource> source, bool streamed = false, std::string name = "test") {
    auto s = std::make_shared<Sound>();
    s->name = std::move(name);
    s->source = std::move(source);
    s->streamed = streamed;
    return s;
}

}  // namespace tavro::test
