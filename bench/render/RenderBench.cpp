// Drawing, frames in which nothing changed, the empty headless loop and the executable's start-up.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "display/Shape.h"
#include "display/Stage.h"
#include "render/Renderer.h"
#include "runtime/Runtime.h"
#include "text/TextField.h"

// Counts allocations, so a frame where nothing changes can be seen to make none.
static size_t g_allocations = 0;
// Kept out of line: inlined into callers, GCC takes the malloc/free pair for a mismatch.
__attribute__((noinline)) void* operator new(size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

using namespace tavro;

// 30 panels of 10 shapes each and 10 text fields: 300 shapes in all.
void fill(Stage& stage) {
    for (int p = 0; p < 30; ++p) {
        auto panel = std::make_shared<Container>();
        panel->setPosition(20 + (p % 5) * 120, 20 + (p / 5) * 150);
        panel->setRotation(p * 3);
        for (int i = 0; i < 10; ++i) {
            ShapeOp op;
            op.kind = i % 3 == 0 ? ShapeOp::Kind::RoundRect : i % 3 == 1 ? ShapeOp::Kind::Ellipse : ShapeOp::Kind::Rect;
            op.rect = {double(i * 8), double(i * 6), 60, 40};
            op.radius = 8;
            op.color = Color::rgb(0x204060 + i * 0x101010);
            op.alpha = 0.8;
            panel->addChild(std::make_shared<Shape>(std::vector<ShapeOp>{op}));
        }
        stage.addChild(panel);
    }
    for (int t = 0; t < 10; ++t) {
        auto text = std::make_shared<TextField>();
        text->setWidth(600);
        text->setHeight(40);
        text->setPosition(20, 20 + t * 90);
        text->setText("Line " + std::to_string(t) + ": the quick brown fox jumps over the lazy dog");
        stage.addChild(text);
    }
}

void BM_TickAndDraw300Objects(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        Renderer renderer(sdl);
        Stage stage;
        fill(stage);
        stage.tick();
        renderer.draw(stage);  // uploads the text once
        size_t before = g_allocations;
        for (auto _ : state) {
            stage.tick();
            renderer.draw(stage);
        }
        state.counters["allocs/frame"] = double(g_allocations - before) / double(state.iterations());
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_TickAndDraw300Objects)->Unit(benchmark::kMicrosecond);

// The same stage at rest: each frame ticks and finds nothing to draw.
void BM_UnchangedFrame300Objects(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        Renderer renderer(sdl);
        Stage stage;
        fill(stage);
        stage.tick();
        renderer.drawIfChanged(stage, {}, 0);
        size_t before = g_allocations;
        uint64_t drawn = renderer.framesDrawn();
        for (auto _ : state) {
            stage.tick();
            renderer.drawIfChanged(stage, {}, 0);
        }
        state.counters["allocs/frame"] = double(g_allocations - before) / double(state.iterations());
        state.counters["drawn"] = double(renderer.framesDrawn() - drawn);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_UnchangedFrame300Objects)->Unit(benchmark::kMicrosecond);

// A started headless runtime over the real asset library, with a data folder of its own.
std::unique_ptr<Runtime> headlessRuntime() {
    Runtime::Config config;
    config.headless = true;
    config.assetDir = TAVRO_ASSET_DIR;
    config.dataDir = std::filesystem::temp_directory_path() / "tavro-bench-data";
    auto rt = std::make_unique<Runtime>(std::move(config));
    rt->start();
    return rt;
}

// A whole runtime frame on the headless backend (input, clock, timers, audio, services, tick)
// over the 300-object stage, plus the draw it skips.
void BM_UnchangedHeadlessFrame300Objects(benchmark::State& state) {
    auto runtime = headlessRuntime();
    Runtime& rt = *runtime;
    fill(rt.stage());
    rt.step();
    Renderer& renderer = rt.backend().renderer();
    renderer.drawIfChanged(rt.stage(), {}, 0);
    size_t before = g_allocations;
    uint64_t drawn = renderer.framesDrawn();
    for (auto _ : state) {
        rt.step();
        renderer.drawIfChanged(rt.stage(), {}, 0);
    }
    state.counters["allocs/frame"] = double(g_allocations - before) / double(state.iterations());
    state.counters["drawn"] = double(renderer.framesDrawn() - drawn);
}
BENCHMARK(BM_UnchangedHeadlessFrame300Objects)->Unit(benchmark::kMicrosecond);

void BM_EmptyHeadlessFrame(benchmark::State& state) {
    auto runtime = headlessRuntime();
    Runtime& rt = *runtime;
    rt.step();
    size_t before = g_allocations;
    for (auto _ : state) rt.step();
    state.SetItemsProcessed(int64_t(state.iterations()));  // items: frames
    state.counters["allocs/frame"] = double(g_allocations - before) / double(state.iterations());
}
BENCHMARK(BM_EmptyHeadlessFrame);

// Starts the executable on the desktop backend for one frame; needs a display (run under xvfb-run).
void BM_DesktopFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run");
        return;
    }
    std::string cmd = std::string("env -u SDL_VIDEODRIVER TAVRO_REPORT_FIRST_FRAME=1 '") + TAVRO_EXE +
                      "' --data-dir /tmp/tavro-bench-data --frames 1 2>&1";
    double firstFrameMs = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        FILE* p = popen(cmd.c_str(), "r");
        char line[256];
        double ms = -1;
        while (p && std::fgets(line, sizeof line, p))
            std::sscanf(line, "first frame presented after %lf ms", &ms);
        if (p) pclose(p);
        auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        if (ms < 0) {
            state.SkipWithError("the executable reported no first frame");
            return;
        }
        firstFrameMs += ms;
    }
    state.counters["first_frame_ms"] = firstFrameMs / double(state.iterations());
}
BENCHMARK(BM_DesktopFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
