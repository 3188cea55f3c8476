#include "runtime/MixerFactory.h"

#include "audio/HeadlessMixer.h"
#include "audio/SdlMixer.h"
#include "runtime/DeferredMixer.h"

namespace tavro {

std::unique_ptr<AudioMixer> makeHeadlessMixer(const Clock& clock) { return std::make_unique<HeadlessMixer>(clock); }

// The SDL mixer keeps its own clock for when the device does not open.
std::unique_ptr<AudioMixer> makeDeviceMixer(const Clock&) {
    return std::make_unique<DeferredMixer>([] { return std::make_unique<SdlMixer>(); });
}

}  // namespace tavro
