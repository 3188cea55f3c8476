#pragma once
// An SDL window: resizable, the stage scaled uniformly to show all of it and centred. The mouse
// acts as the touch (only while a button is down), focus and minimising become deactivate and
// activate, closing the window becomes exiting. Frames are paced at the stage's rate. Exposure,
// resizing and a reset renderer make the next frame draw even when nothing on the stage changed.
// The software renderer draws into the window's own pixels, which stay between frames: a frame
// redraws only what changed and presents only those rectangles. Other renderers draw into a back
// buffer that keeps nothing, so they redraw and present the whole frame.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/Backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Rect;
union SDL_Event;

namespace tavro {

class DesktopBackend : public Backend {
public:
    DesktopBackend();  // throws std::runtime_error when no window can be made
    ~DesktopBackend() override;

    bool headless() const override { return false; }
    std::unique_ptr<AudioMixer> makeMixer(const Clock& clock) override;
    void pollEvents(std::vector<InputEvent>& out) override;
    Renderer& renderer() override { return *renderer_; }
    void present() override;
    void pace(double fps) override;
    void keepAwake(bool on) override;

    // For the play benchmark, once logFrames(true) was called: each frame's own work (from the
    // end of one wait for the next frame to the start of the next) and the pixels it presented.
    struct FrameWork {
        float ms = 0;
        uint32_t pixels = 0;
    };
    void logFrames(bool on) { logFrames_ = on; }
    const std::vector<FrameWork>& frameLog() const { return frameLog_; }
    // When the logged frames began (the end of the first frame's wait), in wall time and in the
    // process's CPU seconds: what was spent from there on is the cost of play, start-up apart.
    struct LogStart {
        std::chrono::steady_clock::time_point at;
        double cpuSeconds = 0;
    };
    const std::optional<LogStart>& logStart() const { return logStart_; }

private:
    void translate(const SDL_Event& e, std::vector<InputEvent>& out);
    Point toStage(int windowX, int windowY) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool software_ = false;
    std::vector<SDL_Rect> rects_;  // reused by present()
    bool buttonDown_ = false;
    bool awake_ = false;
    uint64_t nextFrame_ = 0;  // performance-counter time the next frame is due
    bool logFrames_ = false;
    uint64_t frameBegan_ = 0;  // performance-counter time the last wait ended
    uint32_t presented_ = 0;
    std::vector<FrameWork> frameLog_;
    std::optional<LogStart> logStart_;
};

}  // namespace tavro
