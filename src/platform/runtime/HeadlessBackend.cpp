/*
 * Renders into a memory surface through SDL's dummy video driver and turns a termination signal
 * into one exiting event. The constructor starts SDL, then the surface, then the renderer on it,
 * and the destructor undoes them in reverse. The signal handler and pollEvents share only a flag,
 * so the signal takes effect at the next poll.
 */
#include "runtime/HeadlessBackend.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <stdexcept>
#include <string>

#include "audio/AudioMixer.h"
#include "display/Stage.h"
#include "render/Renderer.h"
#include "runtime/MixerFactory.h"

namespace tavro {

namespace {

// Set by the signal handler, read by the frame loop.
volatile std::sig_atomic_t g_endAsked = 0;

// A handler may interrupt any code, so it only sets the flag and leaves the event to pollEvents.
void askEnd(int) { g_endAsked = 1; }

}  // namespace

HeadlessBackend::HeadlessBackend() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, int(Stage::kWidth), int(Stage::kHeight), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdlRenderer_) {
        // The destructor does not run when a constructor throws, so clean-up happens here, after
        // the error text is copied, since later SDL calls may replace it.
        std::string why = SDL_GetError();
        if (surface_) SDL_FreeSurface(surface_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot make the headless renderer: " + why);
    }
    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
#ifndef _WIN32
    // After SDL's start, which puts handlers of its own in that only an event pump would read.
    g_endAsked = 0;
    struct sigaction end {};
    end.sa_handler = askEnd;
    sigemptyset(&end.sa_mask);
    sigaction(SIGTERM, &end, &oldTerm_);
    sigaction(SIGINT, &end, &oldInt_);
#else
    std::signal(SIGINT, askEnd);
    std::signal(SIGTERM, askEnd);
#endif
}

void HeadlessBackend::pollEvents(std::vector<InputEvent>& out) {
    // The flag stays set after a signal; exitTold_ keeps later polls from sending the event again.
    if (!g_endAsked || exitTold_) return;
    exitTold_ = true;
    out.push_back({InputEvent::Type::Exiting, {}});
}

HeadlessBackend::~HeadlessBackend() {
#ifndef _WIN32
    sigaction(SIGTERM, &oldTerm_, nullptr);
    sigaction(SIGINT, &oldInt_, nullptr);
#endif
    renderer_.reset();  // its textures belong to the SDL renderer
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_FreeSurface(surface_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<AudioMixer> HeadlessBackend::makeMixer(const Clock& clock) { return makeHeadlessMixer(clock); }

}  // namespace tavro
