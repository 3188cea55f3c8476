#include "runtime/MixerFactory.h"

#include <SDL.h>

#include "audio/HeadlessMixer.h"
#include "audio/SdlMixer.h"
#include "runtime/DeferredMixer.h"

namespace tavro {

std::unique_ptr<AudioMixer> makeHeadlessMixer(const Clock& clock) { return std::make_unique<HeadlessMixer>(clock); }

// The SDL mixer keeps its own clock for when the device does not open.
std::unique_ptr<AudioMixer> makeDeviceMixer(const Clock&) {
    const SDL_threadID game = SDL_ThreadID();
    return std::make_unique<DeferredMixer>([game] {
        auto mixer = std::make_unique<SdlMixer>();
        // SDL keeps state for each thread that calls it (its error text); a thread it did not
        // start, as the one the device opens on, has to let go of it before it ends.
        if (SDL_ThreadID() != game) SDL_TLSCleanup();
        return mixer;
    });
}

}  // namespace tavro
