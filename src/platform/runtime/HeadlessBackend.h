#pragma once
// No window and no sound device: SDL's dummy video driver and the software renderer drawing
// onto a stage-sized surface, whose PNGs are byte-identical from run to run. Input comes from a
// script through the runtime; the only event of its own is the end asked for by SIGTERM or SIGINT,
// which comes as the exiting event, as a window's close does, so the game ends the same way.
#include <memory>

#ifndef _WIN32
#include <signal.h>
#endif

#include "runtime/Backend.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace tavro {

class HeadlessBackend : public Backend {
public:
    HeadlessBackend();  // throws std::runtime_error when SDL cannot start
    ~HeadlessBackend() override;

    bool headless() const override { return true; }
    std::unique_ptr<AudioMixer> makeMixer(const Clock& clock) override;
    void pollEvents(std::vector<InputEvent>& out) override;
    Renderer& renderer() override { return *renderer_; }
    void present() override {}
    void pace(double) override {}  // as fast as it can

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool exitTold_ = false;
#ifndef _WIN32
    struct sigaction oldTerm_ {}, oldInt_ {};
#endif
};

}  // namespace tavro
