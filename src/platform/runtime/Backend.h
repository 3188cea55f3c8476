#pragma once
// Where frames come from and go to: the desktop window or the headless surface.
#include <memory>
#include <vector>

#include "runtime/InputEvent.h"

namespace tavro {

class AudioMixer;
class Clock;
class Renderer;

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool headless() const = 0;
    virtual std::unique_ptr<AudioMixer> makeMixer(const Clock& clock) = 0;
    // Appends the input that arrived since the last call.
    virtual void pollEvents(std::vector<InputEvent>& out) = 0;
    virtual Renderer& renderer() = 0;
    // Shows what the renderer drew (a no-op without a window).
    virtual void present() = 0;
    // While on, the screen saver stays off.
    virtual void keepAwake(bool) {}
    // Waits until the next frame is due at this rate (0: no ticks, wait a short while).
    virtual void pace(double fps) = 0;
};

}  // namespace tavro
