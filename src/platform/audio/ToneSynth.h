#pragma once
// Placeholder sounds made from a small description, so the game runs with no audio files. The
// asset library fills a ToneSpec from a sound's JSON definition. Output is 44100 Hz stereo 16-bit
// and the same on every run (noise comes from a fixed-seed generator).
//
// A single tone uses wave, freq, freqEnd and ms. A melody (notes not empty) plays its notes one
// after another in `wave` and ignores freq, freqEnd and ms; `bass` is an optional second voice in
// `bassWave`, started with the melody. The sound lasts as long as the longer voice. Every tone or
// note gets the attack/release envelope; where both ramps do not fit in a note they are shortened
// in proportion. Voices are summed and clipped to full scale.
//
// Examples: a click is a 12 ms square at 1800 Hz; a thud a sine sliding 140 -> 40 Hz over 160 ms;
// a chime a 1320 Hz sine of 600 ms with a 500 ms release; a footstep 60 ms of noise at 3000 Hz.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioMixer.h"

namespace tavro {

struct ToneNote {
    double freq = 0;  // Hz; 0 is a rest
    double ms = 0;
};

struct ToneSpec {
    std::string wave = "sine";  // "sine", "square", "triangle" or "noise"
    double freq = 440;          // Hz; for noise, how often a new random level is drawn
    double freqEnd = 0;         // Hz reached at the end, sliding linearly; 0 keeps freq
    double ms = 100;            // length of a single tone
    double attackMs = 5;        // linear rise from silence at the start of each tone or note
    double releaseMs = 20;      // linear fall to silence at its end
    double volume = 0.5;        // peak level, 0..1 of full scale
    std::vector<ToneNote> notes;
    std::vector<ToneNote> bass;
    std::string bassWave = "triangle";
};

class ToneSynth {
public:
    static constexpr double kMaxMs = 10 * 60 * 1000.0;

    // Throws std::invalid_argument for an unknown wave, a negative or non-finite number, or a
    // length that is not above 0 ms and at most kMaxMs.
    static Sound build(const ToneSpec& spec);
    // The tone's length in frames, checked as build checks it.
    static size_t frames(const ToneSpec& spec);
    // A reader of the tone from frame `from` onwards (see ToneReader); checked as build is.
    static std::unique_ptr<PcmReader> open(const ToneSpec& spec, size_t from);

private:
    static void checkWave(const std::string& name);
    static void checkNumber(double v, const char* what);
};

}  // namespace tavro
