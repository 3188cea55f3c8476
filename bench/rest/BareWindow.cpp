// The yardstick for the game's costs at rest: a 640 x 960 window that clears and presents 28
// times a second and does nothing else. The renderer is chosen as the game chooses it
// (accelerated, else software; SDL_RENDER_DRIVER picks one by name).
//
//   bare_window [--frames N]
//
// With TAVRO_REPORT_FIRST_FRAME=1 it prints, as the game does, when its first frame was shown.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr double kFps = 28;

// Closing the window or SIGTERM (which SDL turns into a quit event) ends the run.
bool quitAsked() {
    SDL_Event e;
    bool quit = false;
    while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_QUIT;
    return quit;
}

void waitForNextFrame(uint64_t& due) {
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t now = SDL_GetPerformanceCounter();
    due += uint64_t(double(freq) / kFps);
    if (due > now) SDL_Delay(Uint32((due - now) * 1000 / freq));
    else due = now;
}

long framesWanted(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--frames") == 0) return std::atol(argv[i + 1]);
    return -1;  // until closed
}

}  // namespace

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
    const long frames = framesWanted(argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    const char* report = std::getenv("TAVRO_REPORT_FIRST_FRAME");
    uint64_t due = SDL_GetPerformanceCounter();
    for (long frame = 0; frames < 0 || frame < frames; ++frame) {
        if (quitAsked()) break;
        SDL_SetRenderDrawColor(renderer, 48, 48, 52, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0 && report && *report) {
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count();
            std::fprintf(stderr, "first frame presented after %.2f ms\n", ms);
        }
        waitForNextFrame(due);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
