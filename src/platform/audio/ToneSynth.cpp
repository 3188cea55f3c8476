#include "audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include "audio/PcmConvert.h"

namespace tavro {

namespace {

// xorshift32: small, fast and the same everywhere; a fixed seed keeps noise reproducible.
constexpr uint32_t kNoiseSeed = 0x2545F491u;

float nextNoise(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state) / float(UINT32_MAX) * 2.0f - 1.0f;
}

size_t framesAt(double ms) { return size_t(std::llround(ms * kSoundRate / 1000.0)); }

double totalMs(const std::vector<ToneNote>& notes) {
    double ms = 0;
    for (const ToneNote& n : notes) ms += n.ms;
    return ms;
}

// Linear attack and release, shortened in proportion when they do not fit in the tone.
float envelope(size_t i, size_t frames, double attack, double release) {
    if (attack + release > double(frames)) {
        double k = double(frames) / (attack + release);
        attack *= k;
        release *= k;
    }
    double t = double(i) + 0.5, level = 1.0;
    if (attack > 0) level = std::min(level, t / attack);
    if (release > 0) level = std::min(level, (double(frames) - t) / release);
    return float(std::clamp(level, 0.0, 1.0));
}

}  // namespace

ToneSynth::Wave ToneSynth::parseWave(const std::string& name) {
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "noise") return Wave::Noise;
    throw std::invalid_argument("unknown wave '" + name + "'");
}

void ToneSynth::checkNumber(double v, const char* what) {
    if (!std::isfinite(v) || v < 0) throw std::invalid_argument(std::string("bad ") + what);
}

Sound ToneSynth::build(const ToneSpec& spec) {
    const Wave wave = parseWave(spec.wave);
    const Wave bassWave = parseWave(spec.bassWave);
    for (double v : {spec.freq, spec.freqEnd, spec.ms, spec.attackMs, spec.releaseMs, spec.volume})
        checkNumber(v, "tone number");
    std::vector<Segment> melody, bass;
    if (spec.notes.empty())
        melody.push_back({spec.freq, spec.freqEnd > 0 ? spec.freqEnd : spec.freq, spec.ms});
    for (const ToneNote& n : spec.notes) melody.push_back({n.freq, n.freq, n.ms});
    for (const ToneNote& n : spec.bass) bass.push_back({n.freq, n.freq, n.ms});
    for (const auto* voice : {&melody, &bass})
        for (const Segment& s : *voice) {
            checkNumber(s.freq, "note frequency");
            checkNumber(s.ms, "note length");
        }

    const double melodyMs = spec.notes.empty() ? spec.ms : totalMs(spec.notes);
    const double ms = std::max(melodyMs, totalMs(spec.bass));
    if (!(ms > 0) || ms > kMaxMs) throw std::invalid_argument("bad tone length");
    const size_t frames = framesAt(ms);
    Voice voices[] = {layOut(melody, wave, frames), layOut(bass, bassWave, frames)};

    Sound sound;
    sound.samples.resize(frames * kSoundChannels);
    float block[kBlockFrames];
    for (size_t at = 0; at < frames; at += kBlockFrames) {
        const size_t n = std::min(kBlockFrames, frames - at);
        std::fill_n(block, n, 0.0f);
        for (Voice& v : voices) addBlock(v, spec, at, block, n);
        int16_t* out = sound.samples.data() + at * kSoundChannels;
        for (size_t i = 0; i < n; ++i) {
            auto s = int16_t(std::lround(std::clamp(block[i], -1.0f, 1.0f) * 32767.0f));
            std::fill_n(out + i * kSoundChannels, kSoundChannels, s);
        }
    }
    return sound;
}

ToneSynth::Voice ToneSynth::layOut(const std::vector<Segment>& segments, Wave wave,
                                   size_t frames) {
    // Segment bounds are rounded from the running total, so a long melody does not drift.
    Voice voice{wave};
    double at = 0;
    for (const Segment& seg : segments) {
        size_t from = std::min(framesAt(at), frames);
        at += seg.ms;
        size_t to = std::min(framesAt(at), frames);
        if (seg.freq > 0 && to > from) voice.spans.push_back({seg.freq, seg.freqEnd, from, to});
    }
    return voice;
}

void ToneSynth::addBlock(Voice& voice, const ToneSpec& spec, size_t at, float* out, size_t n) {
    const size_t end = at + n;
    while (voice.next < voice.spans.size() && voice.spans[voice.next].from < end) {
        const Span& span = voice.spans[voice.next];
        const size_t from = std::max(span.from, at), to = std::min(span.to, end);
        if (from == span.from) {
            // Every tone starts at phase 0 with the noise generator at its seed.
            voice.phase = 0;
            voice.noise = kNoiseSeed;
            voice.held = nextNoise(voice.noise);
        }
        renderTone(voice, span, spec, from - span.from, to - span.from, out + (from - at));
        if (span.to > end) break;
        ++voice.next;
    }
}

void ToneSynth::renderTone(Voice& voice, const Span& span, const ToneSpec& spec, size_t i0,
                           size_t i1, float* out) {
    const size_t frames = span.to - span.from;
    const double attack = spec.attackMs * kSoundRate / 1000.0;
    const double release = spec.releaseMs * kSoundRate / 1000.0;
    const float level = float(std::min(spec.volume, 1.0));
    for (size_t i = i0; i < i1; ++i) {
        double freq = span.freq + (span.freqEnd - span.freq) * double(i) / double(frames);
        float v = 0;
        switch (voice.wave) {
            case Wave::Sine: v = float(std::sin(2 * std::numbers::pi * voice.phase)); break;
            case Wave::Square: v = voice.phase < 0.5 ? 1.0f : -1.0f; break;
            case Wave::Triangle: v = float(4 * std::abs(voice.phase - 0.5) - 1); break;
            case Wave::Noise: v = voice.held; break;
        }
        out[i - i0] += v * level * envelope(i, frames, attack, release);
        voice.phase += freq / kSoundRate;
        if (voice.phase >= 1.0 || (voice.wave == Wave::Noise && freq >= kSoundRate)) {
            voice.phase -= std::floor(voice.phase);
            voice.held = nextNoise(voice.noise);
        }
    }
}

}  // namespace tavro
