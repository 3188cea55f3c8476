/*
 * Checks a ToneSpec, works out how many frames it lasts, and hands the rendering to ToneReader.
 * Both build and open get their length from frames, which throws on a bad spec, so no reader is
 * made from an unchecked one. Nothing is kept between calls.
 */
#include "audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "audio/PcmConvert.h"
#include "audio/ToneReader.h"

namespace tavro {

namespace {

double totalMs(const std::vector<ToneNote>& notes) {
    double ms = 0;
    for (const ToneNote& n : notes) ms += n.ms;
    return ms;
}

}  // namespace

void ToneSynth::checkWave(const std::string& name) {
    if (name != "sine" && name != "square" && name != "triangle" && name != "noise")
        throw std::invalid_argument("unknown wave '" + name + "'");
}

void ToneSynth::checkNumber(double v, const char* what) {
    if (!std::isfinite(v) || v < 0) throw std::invalid_argument(std::string("bad ") + what);
}

size_t ToneSynth::frames(const ToneSpec& spec) {
    checkWave(spec.wave);
    checkWave(spec.bassWave);
    for (double v : {spec.freq, spec.freqEnd, spec.ms, spec.attackMs, spec.releaseMs, spec.volume})
        checkNumber(v, "tone number");
    for (const auto* voice : {&spec.notes, &spec.bass})
        for (const ToneNote& n : *voice) {
            checkNumber(n.freq, "note frequency");
            checkNumber(n.ms, "note length");
        }
    // The single tone's ms counts only when there are no notes; a bass longer than the melody
    // extends the sound.
    const double melodyMs = spec.notes.empty() ? spec.ms : totalMs(spec.notes);
    const double ms = std::max(melodyMs, totalMs(spec.bass));
    // Finite notes can still add up to infinity, which the upper limit refuses.
    if (!(ms > 0) || ms > kMaxMs) throw std::invalid_argument("bad tone length");
    // Rounds to the nearest frame: 12 ms at 44100 Hz is 529.2, so 529 frames.
    return size_t(std::llround(ms * kSoundRate / 1000.0));
}

std::unique_ptr<PcmReader> ToneSynth::open(const ToneSpec& spec, size_t from) {
    const size_t n = frames(spec);
    return std::make_unique<ToneReader>(spec, n, from);
}

Sound ToneSynth::build(const ToneSpec& spec) {
    const size_t n = frames(spec);
    Sound sound;
    sound.samples.resize(n * kSoundChannels);
    ToneReader(spec, n, 0).read(sound.samples.data(), n);
    return sound;
}

}  // namespace tavro
