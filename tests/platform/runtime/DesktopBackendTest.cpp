// The desktop backend on SDL's dummy video driver, fed with synthetic SDL events.
#include "runtime/DesktopBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "display/Stage.h"
#include "render/Renderer.h"

namespace tavro {
namespace {

using T = InputEvent::Type;

// Only queues the event: the backend sees nothing until the test calls pollEvents. SDL_Event is a
// union, so just the member that matches the type is filled in, and button is ignored for a
// motion.
void pushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

// The window ID and data fields stay zero, so a size event made here carries no new size.
void pushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

class DesktopBackendTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so a button held or a frame drawn in
    // one test doesn't carry over to the next backend.
    DesktopBackend backend;
    std::vector<InputEvent> events;
    void SetUp() override {
        // SDL's queue is shared by the whole process. Without this drain, leftover events would
        // upset the exact counts and sequences checked below.
        backend.pollEvents(events);  // whatever the window's creation queued
        events.clear();
    }
    // Where a stage point lies in window coordinates.
    Point toWindow(Point stage) { return backend.renderer().stageToPixels().apply(stage); }
};

TEST_F(DesktopBackendTest, MouseIsTheTouchOnlyWhileTheButtonIsDown) {
    Point a = toWindow({320, 480}), b = toWindow({100, 900});
    pushMouse(SDL_MOUSEMOTION, int(a.x), int(a.y));        // hovering: nothing
    pushMouse(SDL_MOUSEBUTTONDOWN, int(a.x), int(a.y), SDL_BUTTON_RIGHT);  // not the primary button
    pushMouse(SDL_MOUSEBUTTONDOWN, int(a.x), int(a.y));
    pushMouse(SDL_MOUSEMOTION, int(b.x), int(b.y));
    pushMouse(SDL_MOUSEBUTTONUP, int(b.x), int(b.y));
    pushMouse(SDL_MOUSEMOTION, int(a.x), int(a.y));        // released: nothing
    pushMouse(SDL_MOUSEBUTTONUP, int(a.x), int(a.y));      // no second release
    backend.pollEvents(events);
    // Stops the test on a wrong count, since the lines below index up to events[2].
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, T::Press);
    EXPECT_EQ(events[1].type, T::Move);
    EXPECT_EQ(events[2].type, T::Release);
    // The int casts above drop a fraction of a pixel from each coordinate, so the stage points
    // can't come back exactly.
    double tolerance = 2 / backend.renderer().stageToPixels().a;  // a pixel or so, in points
    EXPECT_NEAR(events[0].stage.x, 320, tolerance);
    EXPECT_NEAR(events[0].stage.y, 480, tolerance);
    EXPECT_NEAR(events[2].stage.x, 100, tolerance);
    EXPECT_NEAR(events[2].stage.y, 900, tolerance);
}

TEST_F(DesktopBackendTest, WindowEventsBecomeLifeCycleEvents) {
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    // A move has no life-cycle meaning: six events go in and five come out.
    pushWindow(SDL_WINDOWEVENT_MOVED);
    pushWindow(SDL_WINDOWEVENT_CLOSE);
    backend.pollEvents(events);
    std::vector<T> types;
    for (const InputEvent& e : events) types.push_back(e.type);
    // Repeats are the runtime's to fold; the backend passes each on.
    EXPECT_EQ(types, (std::vector<T>{T::Deactivate, T::Deactivate, T::Activate, T::Activate, T::Exiting}));
}

TEST_F(DesktopBackendTest, WindowFitsTheDisplayAndShowsTheWholeStage) {
    Matrix m = backend.renderer().stageToPixels();
    Point topLeft = m.apply({0, 0}), bottomRight = m.apply({640, 960});
    SDL_Rect usable;
    // On failure usable would stay uninitialised, so the test stops here.
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    // Adding 0.5 before the cast rounds to the nearest pixel: 466.7 gives 467, not 466.
    int w = int(bottomRight.x - topLeft.x + 0.5);
    int h = int(bottomRight.y - topLeft.y + 0.5);
    EXPECT_LE(w, usable.w);
    EXPECT_LE(h, usable.h);
    EXPECT_GE(topLeft.x, -0.5);
    EXPECT_GE(topLeft.y, -0.5);
    // Whole-pixel sizes can't hold 2:3 exactly; 467 by 700 gives 0.6671 against 0.6667.
    EXPECT_NEAR(double(w) / h, 640.0 / 960.0, 0.01);
}

// The window shows the last frame drawn until something takes it away.
TEST_F(DesktopBackendTest, ExposureResizingAndResetsRedrawAStillStage) {
    struct Case {
        const char* what;
        Uint32 type;
        Uint8 window;
        bool redraws;
    } cases[] = {
        {"exposed", SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED, true},
        {"shown", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, true},
        {"resized", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESIZED, true},
        {"size changed", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED, true},
        {"maximised", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MAXIMIZED, true},
        {"restored", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, true},
        {"targets reset", SDL_RENDER_TARGETS_RESET, 0, true},
        {"device reset", SDL_RENDER_DEVICE_RESET, 0, true},
        {"moved", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MOVED, false},
        {"focus lost", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, false},
    };
    Stage stage;
    Renderer& r = backend.renderer();
    // Draws the first frame, so that the stage counts as unchanged when the loop starts.
    r.drawIfChanged(stage, {}, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must start from a settled picture, or a redraw could not be put down to its
        // event. The check at the end of the previous case has already done any redraw that was
        // due.
        ASSERT_FALSE(r.drawIfChanged(stage, {}, 0));
        SDL_Event e{};
        e.type = c.type;
        // For the two reset cases this writes 0, and the type alone tells them apart.
        e.window.event = c.window;
        SDL_PushEvent(&e);
        backend.pollEvents(events);
        // The stage and arguments are the same as before, so only the event can cause a redraw.
        EXPECT_EQ(r.drawIfChanged(stage, {}, 0), c.redraws);
    }
}

}  // namespace
}  // namespace tavro
