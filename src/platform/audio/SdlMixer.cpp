#include "audio/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "audio/HeadlessMixer.h"
#include "audio/PcmConvert.h"
#include "audio/SampleGain.h"
#include "time/Clock.h"

namespace tavro {

namespace {

constexpr int kFrameBytes = kSoundChannels * int(sizeof(int16_t));
constexpr double kBytesPerMs = kSoundRate * kFrameBytes / 1000.0;
constexpr int kFirstChannels = 16;

// Played for a pass with no samples (an offset at or past the end), so that the pass still takes
// a millisecond, as it does headless, and a long loop of it does not spin.
const int16_t kSilentPass[kSoundRate / 1000 * kSoundChannels] = {};

// One play of a sound. While its mixing channel plays, the audio thread reads the chunk and the
// gain and counts the bytes it has mixed.
struct Voice {
    ChannelId id = 0;
    int slot = -1;  // mixing channel; -1 while it waits for the mixer to resume
    SoundPtr pcm;   // owns the samples the chunk points into
    Mix_Chunk chunk{};
    int passes = 1;
    double offsetMs = 0;
    double lengthMs = 0;
    std::atomic<double> gain{1.0};
    std::atomic<int64_t> playedBytes{0};
    std::function<void()> onComplete;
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
    return true;
}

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

    // The mixer on the device; SDL_mixer's finish callback has no user pointer.
    static std::atomic<Impl*> active;

    static std::unique_ptr<Impl> open();
    ~Impl();
    static void channelDone(int channel);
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
    return impl;
}

SdlMixer::Impl::~Impl() {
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
    if (impl_) return;
    clock_ = std::make_unique<SystemClock>();
    fallback_ = std::make_unique<HeadlessMixer>(*clock_);
}

SdlMixer::~SdlMixer() = default;

ChannelId SdlMixer::play(const SoundPtr& sound, double startMs, int passes, double volume,
                         std::function<void()> onComplete) {
    if (fallback_) return fallback_->play(sound, startMs, passes, volume, std::move(onComplete));
    if (!sound || passes < 1) return 0;
    auto v = std::make_unique<Voice>();
    try {
        v->pcm = playable(sound);
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "audio: %s\n", e.what());
        return 0;
    }
    v->id = impl_->next++;
    v->passes = passes;
    v->lengthMs = v->pcm->lengthMs();
    v->offsetMs = std::clamp(std::isfinite(startMs) ? startMs : 0.0, 0.0, v->lengthMs);
    v->gain = sanitizeVolume(volume);
    v->onComplete = std::move(onComplete);
    if (!setChunk(*v)) return 0;
    // While paused a new channel waits and starts on resume.
    if (!impl_->paused && !impl_->start(*v)) return 0;
    ChannelId id = v->id;
    impl_->voices.emplace(id, std::move(v));
    return id;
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
    const int64_t pass = v.chunk.alen, played = v.playedBytes.load();
    if (v.slot < 0 || pass == 0) return v.offsetMs;
    if (played >= pass * v.passes) return v.lengthMs;
    return std::min(v.offsetMs + double(played % pass) / kBytesPerMs, v.lengthMs);
}

void SdlMixer::setPaused(bool paused) {
    if (fallback_) return fallback_->setPaused(paused);
    if (paused == impl_->paused) return;
    impl_->paused = paused;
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
        if (v->slot < 0 && !impl_->start(*v)) impl_->reportLater(id);
}

void SdlMixer::poll() {
    if (fallback_) return fallback_->poll();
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
        auto report = std::move(v.onComplete);
        impl_->voices.erase(it);
        if (report) report();
    }
}

}  // namespace tavro
