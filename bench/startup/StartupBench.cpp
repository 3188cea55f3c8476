// Start-up of the whole game, headless: from launching the executable to the title's first drawn
// frame (the frame on which the loading curtain has opened), with the save store already made by
// an earlier launch, as a returning player has it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The curtain opens over the title by frame 34; the screenshot there draws the first frame of it.
constexpr int kTitleShownFrame = 34;

bool run(const std::string& cmd) { return std::system(cmd.c_str()) == 0; }

void BM_StartToTitle(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / "tavro-bench-startup";
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream script(dir / "to-title.txt");
        script << kTitleShownFrame << " screenshot " << (dir / "title.png").string() << "\n"
               << kTitleShownFrame + 1 << " quit\n";
    }
    const std::string base = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + TAVRO_EXE +
                             "' --headless --data-dir '" + (dir / "data").string() + "'";
    if (!run(base + " --frames 1 >/dev/null 2>&1")) {  // first launch: makes the records
        state.SkipWithError("the game did not start");
        return;
    }
    const std::string cmd = base + " --input '" + (dir / "to-title.txt").string() + "' >/dev/null 2>&1";
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        bool ok = run(cmd);
        auto t1 = std::chrono::steady_clock::now();
        if (!ok) {
            state.SkipWithError("the run failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}
BENCHMARK(BM_StartToTitle)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
