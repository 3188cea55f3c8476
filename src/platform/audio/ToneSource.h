#pragma once
// A placeholder tone as a sound source: made whole by ToneSynth, or streamed by ToneReader.
#include "audio/AudioMixer.h"
#include "audio/SoundSource.h"
#include "audio/ToneSynth.h"

namespace tavro {

class ToneSource : public SoundSource {
public:
    // Throws std::invalid_argument for a spec ToneSynth refuses.
    explicit ToneSource(ToneSpec spec) : spec_(std::move(spec)), frames_(ToneSynth::frames(spec_)) {}

    size_t frames() const override { return frames_; }
    Sound make() const override { return ToneSynth::build(spec_); }
    std::unique_ptr<PcmReader> open(size_t from) const override { return ToneSynth::open(spec_, from); }

private:
    ToneSpec spec_;
    size_t frames_;
};

}  // namespace tavro
