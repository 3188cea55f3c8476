#include "audio/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <span>
#include <stdexcept>
#include <vector>

#include "audio/HeadlessMixer.h"
#include "audio/PcmConvert.h"
#include "audio/SampleGain.h"
#include "audio/SoundCache.h"
#include "time/Clock.h"

namespace tavro {

namespace {

constexpr int kFrameBytes = kSoundChannels * int(sizeof(int16_t));
constexpr double kBytesPerMs = kSoundRate * kFrameBytes / 1000.0;
constexpr int kFirstChannels = 16;
// The effects' PCM held at once: all of the placeholder effects (6.2 MiB) fit.
constexpr size_t kCacheBytes = size_t(8) << 20;
// How long a play waits for an effect the worker has not made yet. A short effect is made well
// within it and plays on time; a longer one plays as soon as it is ready (see play()).
constexpr auto kBriefWait = std::chrono::milliseconds(4);
// Frames a stream reads at a time; the device asks for 1024.
constexpr size_t kStreamFrames = 2048;

// Played for a pass with no samples (an offset at or past the end), so that the pass still takes
// a millisecond, as it does headless, and a long loop of it does not spin.
const int16_t kSilentPass[kSoundRate / 1000 * kSoundChannels] = {};

struct Stream;

// One play of a sound. While its mixing channel (or its stream) plays, the audio thread reads the
// chunk and the gain and counts the bytes it has mixed.
struct Voice {
    ChannelId id = 0;
    int slot = -1;  // mixing channel; -1 while it waits for the mixer to resume or for its PCM
    SoundPtr sound;  // as asked for
    SoundPtr pcm;    // owns the samples the chunk points into; null until made, and for a stream
    Stream* stream = nullptr;  // a streamed play's reader, owned by the mixer's stream list
    Mix_Chunk chunk{};
    int passes = 1;
    double offsetMs = 0;
    double lengthMs = 0;
    int64_t passBytes = 0;  // one pass as played
    std::atomic<double> gain{1.0};
    std::atomic<int64_t> playedBytes{0};
    std::function<void()> onComplete;
};

// A streamed play: the audio thread reads it from its source as the device pulls samples, a
// buffer at a time, and mixes it under the channels.
struct Stream {
    Voice* voice;
    std::unique_ptr<PcmReader> reader;  // null for a pass with no samples (1 ms of silence)
    int pass = 0;         // passes finished
    int64_t inPass = 0;   // frames played of the current pass
    bool done = false;
    std::vector<int16_t> buf = std::vector<int16_t>(kStreamFrames * kSoundChannels);
};

// Gain runs as a channel effect, on SDL_mixer's copy of the samples, so the sound's own buffer
// is never changed and the chunk and channel volumes stay at full.
void gainEffect(int, void* stream, int len, void* udata) {
    auto* v = static_cast<Voice*>(udata);
    applyGain({static_cast<int16_t*>(stream), size_t(len) / sizeof(int16_t)},
              v->gain.load(std::memory_order_relaxed));
    v->playedBytes.fetch_add(len, std::memory_order_relaxed);
}

// The device runs in the Sound format; anything else is converted for this play.
SoundPtr playable(const SoundPtr& s) {
    if (s->sampleRate == kSoundRate && s->channels == kSoundChannels) return s;
    auto out = std::make_shared<Sound>();
    out->name = s->name;
    out->samples = convertToSoundPcm(s->samples.data(), s->samples.size() * sizeof(int16_t),
                                     AUDIO_S16SYS, s->sampleRate, s->channels, s->name);
    return out;
}

// False when the sound is too long for one chunk.
bool setChunk(Voice& v) {
    const int16_t* data = v.pcm->samples.data();
    size_t frames = v.pcm->samples.size() / kSoundChannels;
    size_t from = std::min(frames, size_t(std::llround(v.offsetMs * kSoundRate / 1000.0)));
    size_t bytes = (frames - from) * kFrameBytes;
    if (bytes == 0) {
        data = kSilentPass;
        bytes = sizeof kSilentPass;
        from = 0;
    }
    if (bytes > UINT32_MAX) return false;
    // SDL_mixer only reads a chunk whose buffer it does not own (allocated = 0).
    v.chunk.allocated = 0;
    v.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(data + from * kSoundChannels));
    v.chunk.alen = Uint32(bytes);
    v.chunk.volume = MIX_MAX_VOLUME;
    v.passBytes = v.chunk.alen;
    return true;
}

size_t framesAt(double ms) { return size_t(std::llround(ms * kSoundRate / 1000.0)); }

void warn(const char* what) {
    std::fprintf(stderr, "audio: %s (%s); sound is off\n", what, SDL_GetError());
}

}  // namespace

struct SdlMixer::Impl {
    std::map<ChannelId, std::unique_ptr<Voice>> voices;
    std::vector<Voice*> slots;  // mixing channels in use; main thread only
    ChannelId next = 1;
    bool paused = false;

    // Shared with the audio thread, which reports finished channels. SDL_mixer calls it with
    // its own lock held, so no Mix_ function is called while this mutex is held.
    std::mutex mutex;
    std::vector<ChannelId> owners;  // per mixing channel: whose finish is still to be reported
    std::vector<ChannelId> finished;

    // The streams the audio thread reads, in the music hook. Taken before `mutex` when both are.
    std::mutex streamMutex;
    std::vector<std::unique_ptr<Stream>> streams;
    std::atomic<bool> streamsPaused{false};

    // The mixer on the device; SDL_mixer's finish callback has no user pointer.
    static std::atomic<Impl*> active;

    static std::unique_ptr<Impl> open();
    ~Impl();
    static void channelDone(int channel);
    static void musicHook(void* self, Uint8* out, int len);
    void mixStream(Stream& s, int16_t* out, size_t frames);
    bool openStream(Voice& v);
    void closeStream(Voice& v);
    bool start(Voice& v);
    int freeSlot();
    void halt(Voice& v);
    void reportLater(ChannelId id);
};

std::atomic<SdlMixer::Impl*> SdlMixer::Impl::active{nullptr};

std::unique_ptr<SdlMixer::Impl> SdlMixer::Impl::open() {
    if (active.load()) {
        std::fprintf(stderr, "audio: the device is in use by another mixer; sound is off\n");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        warn("no audio");
        return nullptr;
    }
    // No format changes allowed: SDL converts to the card, and Sounds play from their buffers.
    if (Mix_OpenAudioDevice(kSoundRate, AUDIO_S16SYS, kSoundChannels, 1024, nullptr, 0) < 0) {
        warn("no audio device");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    int n = Mix_AllocateChannels(kFirstChannels);
    impl->slots.resize(size_t(n));
    impl->owners.resize(size_t(n));
    active = impl.get();
    Mix_ChannelFinished(&Impl::channelDone);
    Mix_HookMusic(&Impl::musicHook, impl.get());
    return impl;
}

SdlMixer::Impl::~Impl() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    active = nullptr;
}

void SdlMixer::Impl::channelDone(int channel) {
    Impl* self = active.load();
    if (!self) return;
    std::lock_guard lock(self->mutex);
    if (channel < 0 || size_t(channel) >= self->owners.size()) return;
    if (ChannelId id = self->owners[size_t(channel)]) {
        self->finished.push_back(id);
        self->owners[size_t(channel)] = 0;
    }
}

// SDL_mixer calls this on the audio thread, with a silent buffer, before it mixes the channels.
void SdlMixer::Impl::musicHook(void* self, Uint8* out, int len) {
    auto* impl = static_cast<Impl*>(self);
    std::lock_guard lock(impl->streamMutex);
    if (impl->streamsPaused.load()) return;
    for (auto& s : impl->streams)
        if (!s->done) impl->mixStream(*s, reinterpret_cast<int16_t*>(out), size_t(len) / kFrameBytes);
}

void SdlMixer::Impl::mixStream(Stream& s, int16_t* out, size_t frames) {
    Voice& v = *s.voice;
    const int64_t passFrames = v.passBytes / kFrameBytes;
    for (size_t at = 0; at < frames && !s.done;) {
        const size_t want = std::min({frames - at, size_t(passFrames - s.inPass), kStreamFrames});
        if (s.reader) {
            // A reader that ends early is heard as silence to the end of the pass, so the
            // pass keeps its length.
            const size_t got = s.reader->read(s.buf.data(), want);
            std::fill(s.buf.begin() + ptrdiff_t(got * kSoundChannels), s.buf.begin() + ptrdiff_t(want * kSoundChannels), 0);
            std::span<int16_t> pcm(s.buf.data(), want * kSoundChannels);
            applyGain(pcm, v.gain.load(std::memory_order_relaxed));
            int16_t* to = out + at * kSoundChannels;
            for (size_t i = 0; i < pcm.size(); ++i) to[i] = int16_t(std::clamp(int(to[i]) + pcm[i], -32768, 32767));
        }
        at += want;
        s.inPass += int64_t(want);
        v.playedBytes.fetch_add(int64_t(want) * kFrameBytes, std::memory_order_relaxed);
        if (s.inPass < passFrames) continue;
        s.inPass = 0;
        if (++s.pass < v.passes) {
            if (s.reader) s.reader->rewind();
            continue;
        }
        s.done = true;
        std::lock_guard lock(mutex);
        finished.push_back(v.id);
    }
}

bool SdlMixer::Impl::openStream(Voice& v) {
    auto s = std::make_unique<Stream>();
    s->voice = &v;
    const size_t from = framesAt(v.offsetMs), frames = v.sound->source->frames();
    if (from < frames) {
        s->reader = v.sound->source->open(from);
        if (!s->reader) return false;
        v.passBytes = int64_t(frames - from) * kFrameBytes;
    } else {
        v.passBytes = int64_t(sizeof kSilentPass);
    }
    v.stream = s.get();
    std::lock_guard lock(streamMutex);
    streams.push_back(std::move(s));
    return true;
}

void SdlMixer::Impl::closeStream(Voice& v) {
    if (!v.stream) return;
    std::unique_ptr<Stream> gone;
    {
        std::lock_guard lock(streamMutex);
        auto it = std::find_if(streams.begin(), streams.end(), [&](auto& s) { return s.get() == v.stream; });
        if (it != streams.end()) {
            gone = std::move(*it);
            streams.erase(it);
        }
    }
    v.stream = nullptr;  // the reader is freed here, off the audio thread
}

int SdlMixer::Impl::freeSlot() {
    auto it = std::find(slots.begin(), slots.end(), nullptr);
    if (it != slots.end()) return int(it - slots.begin());
    int had = int(slots.size());
    int want = std::max(had * 2, kFirstChannels);
    if (Mix_AllocateChannels(want) != want) return -1;
    {
        std::lock_guard lock(mutex);
        owners.resize(size_t(want));
    }
    slots.resize(size_t(want));
    return had;
}

bool SdlMixer::Impl::start(Voice& v) {
    int slot = freeSlot();
    if (slot < 0) return false;
    Mix_Volume(slot, MIX_MAX_VOLUME);
    // The effect goes on before the channel starts, so no sample is mixed without the gain.
    if (!Mix_RegisterEffect(slot, gainEffect, nullptr, &v)) return false;
    {
        std::lock_guard lock(mutex);
        owners[size_t(slot)] = v.id;
    }
    if (Mix_PlayChannel(slot, &v.chunk, v.passes - 1) < 0) {
        {
            std::lock_guard lock(mutex);
            owners[size_t(slot)] = 0;
        }
        Mix_UnregisterAllEffects(slot);
        return false;
    }
    v.slot = slot;
    slots[size_t(slot)] = &v;
    return true;
}

void SdlMixer::Impl::halt(Voice& v) {
    closeStream(v);
    if (v.slot < 0) return;
    {
        std::lock_guard lock(mutex);
        owners[size_t(v.slot)] = 0;  // so the halt below is not reported
    }
    Mix_HaltChannel(v.slot);
    slots[size_t(v.slot)] = nullptr;
    v.slot = -1;
}

void SdlMixer::Impl::reportLater(ChannelId id) {
    std::lock_guard lock(mutex);
    finished.push_back(id);
}

SdlMixer::SdlMixer() : impl_(Impl::open()) {
    if (impl_) {
        cache_ = std::make_unique<SoundCache>(kCacheBytes);
        return;
    }
    clock_ = std::make_unique<SystemClock>();
    fallback_ = std::make_unique<HeadlessMixer>(*clock_);
}

SdlMixer::~SdlMixer() = default;

// An effect the worker has not made yet waits for it (slot -1, no PCM) and starts on the first
// poll after it is made, from its beginning: every pass is heard whole and the report still comes
// after the last, so a story step that waits for the effect waits for all of it. The start is late
// only by the wait for the worker, which prefetching ahead of the play avoids.
ChannelId SdlMixer::play(const SoundPtr& sound, double startMs, int passes, double volume,
                         std::function<void()> onComplete) {
    if (fallback_) return fallback_->play(sound, startMs, passes, volume, std::move(onComplete));
    if (!sound || passes < 1) return 0;
    auto v = std::make_unique<Voice>();
    v->id = impl_->next++;
    v->sound = sound;
    v->passes = passes;
    v->lengthMs = sound->lengthMs();
    v->offsetMs = std::clamp(std::isfinite(startMs) ? startMs : 0.0, 0.0, v->lengthMs);
    v->gain = sanitizeVolume(volume);
    v->onComplete = std::move(onComplete);
    if (sound->source && sound->streamed) {
        if (!impl_->openStream(*v)) return 0;
    } else {
        if (sound->source) {
            v->pcm = cache_->get(sound, kBriefWait);
            if (!v->pcm && cache_->failed(sound)) return 0;
        } else {
            try {
                v->pcm = playable(sound);
            } catch (const std::runtime_error& e) {
                std::fprintf(stderr, "audio: %s\n", e.what());
                return 0;
            }
        }
        if (v->pcm && !setChunk(*v)) return 0;
        // While paused a new channel waits and starts on resume.
        if (v->pcm && !impl_->paused && !impl_->start(*v)) return 0;
    }
    ChannelId id = v->id;
    impl_->voices.emplace(id, std::move(v));
    return id;
}

void SdlMixer::prefetch(const SoundPtr& sound) {
    if (cache_ && sound && sound->source && !sound->streamed) cache_->prefetch(sound);
}

void SdlMixer::setVolume(ChannelId ch, double volume) {
    if (fallback_) return fallback_->setVolume(ch, volume);
    auto it = impl_->voices.find(ch);
    if (it != impl_->voices.end()) it->second->gain = sanitizeVolume(volume);
}

double SdlMixer::volume(ChannelId ch) const {
    if (fallback_) return fallback_->volume(ch);
    auto it = impl_->voices.find(ch);
    return it == impl_->voices.end() ? 0.0 : it->second->gain.load();
}

void SdlMixer::stop(ChannelId ch) {
    if (fallback_) return fallback_->stop(ch);
    auto it = impl_->voices.find(ch);
    if (it == impl_->voices.end()) return;
    impl_->halt(*it->second);
    impl_->voices.erase(it);
}

bool SdlMixer::playing(ChannelId ch) const {
    if (fallback_) return fallback_->playing(ch);
    return impl_->voices.count(ch) > 0;
}

double SdlMixer::position(ChannelId ch) const {
    if (fallback_) return fallback_->position(ch);
    auto it = impl_->voices.find(ch);
    if (it == impl_->voices.end()) return 0.0;
    const Voice& v = *it->second;
    const int64_t pass = v.passBytes, played = v.playedBytes.load();
    if ((v.slot < 0 && !v.stream) || pass == 0) return v.offsetMs;
    if (played >= pass * v.passes) return v.lengthMs;
    return std::min(v.offsetMs + double(played % pass) / kBytesPerMs, v.lengthMs);
}

void SdlMixer::setPaused(bool paused) {
    if (fallback_) return fallback_->setPaused(paused);
    if (paused == impl_->paused) return;
    impl_->paused = paused;
    impl_->streamsPaused = paused;
    if (paused) {
        // SDL_mixer stamps a paused channel with the tick count and takes a stamp of 0 for "not
        // paused": in the first millisecond of SDL's clock (a mixer just opened, or the clock's
        // 49-day wrap) the pause would be lost. Wait for the clock to leave 0.
        while (SDL_GetTicks() == 0) SDL_Delay(1);
        Mix_Pause(-1);
        return;
    }
    Mix_Resume(-1);
    for (auto& [id, v] : impl_->voices)
        // A channel that cannot start now is reported as done rather than left hanging.
        if (v->slot < 0 && v->pcm && !impl_->start(*v)) impl_->reportLater(id);
}

void SdlMixer::startMade() {
    if (impl_->paused) return;
    for (auto& [id, v] : impl_->voices) {
        if (v->pcm || v->stream) continue;
        v->pcm = cache_->get(v->sound);
        if (v->pcm) {
            if (!setChunk(*v) || !impl_->start(*v)) impl_->reportLater(id);
        } else if (cache_->failed(v->sound)) {
            impl_->reportLater(id);  // it cannot be made: over, unheard
        }
    }
}

void SdlMixer::poll() {
    if (fallback_) return fallback_->poll();
    startMade();
    std::vector<ChannelId> done;
    {
        std::lock_guard lock(impl_->mutex);
        done.swap(impl_->finished);
    }
    for (ChannelId id : done) {
        // A report may stop or start channels, so each is looked up afresh.
        auto it = impl_->voices.find(id);
        if (it == impl_->voices.end()) continue;  // stopped since it finished
        Voice& v = *it->second;
        if (v.slot >= 0) impl_->slots[size_t(v.slot)] = nullptr;
        impl_->closeStream(v);
        auto report = std::move(v.onComplete);
        impl_->voices.erase(it);
        if (report) report();
    }
}

}  // namespace tavro
