#include "runtime/DesktopBackend.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <string>

#include "audio/AudioMixer.h"
#include "display/Stage.h"
#include "render/Renderer.h"
#include "render/SdlCanvas.h"
#include "render/TextureCache.h"
#include "runtime/GraphicsDevice.h"
#include "runtime/MixerFactory.h"

namespace tavro {

namespace {

// The stage at one point a pixel, or smaller to fit the display's usable area.
SDL_Point initialSize() {
    SDL_Rect usable;
    double s = 1;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        s = std::min({1.0, usable.w / Stage::kWidth, usable.h * 0.95 / Stage::kHeight});
    return {std::max(1, int(Stage::kWidth * s)), std::max(1, int(Stage::kHeight * s))};
}

// Window changes after which the window no longer shows the last frame drawn.
bool losesPicture(Uint8 windowEvent) {
    switch (windowEvent) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return true;
    default: return false;
    }
}

// The renderer the window draws with: the one named by SDL_RENDER_DRIVER if set; else the
// accelerated one where a graphics processor is there; else (or when that fails) the software one.
SDL_Renderer* createRenderer(SDL_Window* window) {
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    SDL_Renderer* r = nullptr;
    if (named && *named) r = SDL_CreateRenderer(window, -1, 0);
    else if (GraphicsDevice::present()) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    return r ? r : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

DesktopBackend::DesktopBackend() {
    // SDL keeps the screen saver off by default; the game decides (keepAwake).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The software renderer is for machines without GL on a graphics processor, so its window
    // surface must not need GL either.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    SDL_Point size = initialSize();
    window_ = SDL_CreateWindow("Tavro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) sdlRenderer_ = createRenderer(window_);
    if (!sdlRenderer_) {
        std::string why = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open the window: " + why);
    }
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, software_ ? Renderer::Redraw::Damage : Renderer::Redraw::Whole);
}

DesktopBackend::~DesktopBackend() {
    renderer_.reset();
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<AudioMixer> DesktopBackend::makeMixer(const Clock& clock) { return makeDeviceMixer(clock); }

void DesktopBackend::pollEvents(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e, out);
}

void DesktopBackend::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && !buttonDown_) {
            buttonDown_ = true;
            out.push_back({T::Press, toStage(e.button.x, e.button.y)});
        }
        break;
    case SDL_MOUSEMOTION:
        if (buttonDown_) out.push_back({T::Move, toStage(e.motion.x, e.motion.y)});
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && buttonDown_) {
            buttonDown_ = false;
            out.push_back({T::Release, toStage(e.button.x, e.button.y)});
        }
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: out.push_back({T::Deactivate, {}}); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: out.push_back({T::Activate, {}}); break;
        case SDL_WINDOWEVENT_CLOSE: out.push_back({T::Exiting, {}}); break;
        default: break;
        }
        if (losesPicture(e.window.event)) renderer_->invalidate();
        break;
    case SDL_RENDER_TARGETS_RESET: renderer_->invalidate(); break;
    case SDL_RENDER_DEVICE_RESET:  // the textures went with the device
        renderer_->canvas().dropTextures();
        renderer_->invalidate();
        break;
    case SDL_QUIT: out.push_back({T::Exiting, {}}); break;
    default: break;
    }
}

Point DesktopBackend::toStage(int windowX, int windowY) const {
    // Window coordinates may differ from pixels on high-density screens.
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
    Point px{windowX * double(pw) / std::max(1, ww), windowY * double(ph) / std::max(1, wh)};
    return renderer_->stageToPixels().inverted().apply(px);
}

void DesktopBackend::keepAwake(bool on) {
    if (on == awake_) return;
    awake_ = on;
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

// The software renderer's present copies the whole window surface to the screen; the rectangles
// drawn are all that changed.
void DesktopBackend::present() {
    presented_ = uint32_t(renderer_->lastPixels());
    if (!software_ || renderer_->lastWhole()) {
        SDL_RenderPresent(sdlRenderer_);
        return;
    }
    const auto& regions = renderer_->lastRegions();
    rects_.clear();
    for (const Renderer::PixelRect& r : regions) rects_.push_back({r.x, r.y, r.w, r.h});
    SDL_RenderFlush(sdlRenderer_);
    if (rects_.empty() || SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size())) != 0)
        SDL_RenderPresent(sdlRenderer_);
}

void DesktopBackend::pace(double fps) {
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t now = SDL_GetPerformanceCounter();
    if (logFrames_ && frameBegan_ != 0) frameLog_.push_back({float(double(now - frameBegan_) * 1000 / freq), presented_});
    presented_ = 0;
    struct Began {
        DesktopBackend& b;
        ~Began() {
            b.frameBegan_ = SDL_GetPerformanceCounter();
            if (b.logFrames_ && !b.logStart_)
                b.logStart_ = LogStart{std::chrono::steady_clock::now(), double(std::clock()) / CLOCKS_PER_SEC};
        }
    } began{*this};
    if (fps <= 0) {
        SDL_Delay(10);  // no ticks, but events and timers still need pumping
        nextFrame_ = 0;
        return;
    }
    const uint64_t period = uint64_t(freq / fps);
    if (nextFrame_ == 0) nextFrame_ = now;
    const uint64_t due = nextFrame_ + period;
    if (now > due + period) {  // fell behind (a stall): go on from now rather than rush
        nextFrame_ = now;
        return;
    }
    nextFrame_ = due;
    if (due > now) SDL_Delay(Uint32((due - now) * 1000 / freq));
}

}  // namespace tavro
