// The game's executable: reads the options, starts the runtime on the chosen backend, runs the
// frames (scripted or not) and writes the dumps asked for at exit.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <random>

#include <sys/resource.h>
#include <unistd.h>

#include "GameComposition.h"
#include "runtime/DesktopBackend.h"
#include "runtime/LaunchOptions.h"
#include "runtime/Runtime.h"
#include "runtime/ScriptDriver.h"
#include "shell/Main.h"
#include "shell/ShellState.h"
#include "time/Random.h"

namespace {

using namespace tavro;

constexpr uint64_t kScriptedSeed = 20260101;

// Start-up timing for the benchmark: TAVRO_REPORT_FIRST_FRAME=1 prints when the first frame was shown.
void reportFirstFrame(const Runtime& runtime, std::chrono::steady_clock::time_point launched) {
    const char* want = std::getenv("TAVRO_REPORT_FIRST_FRAME");
    if (!want || !*want || !runtime.firstPresent()) return;
    double ms = std::chrono::duration<double, std::milli>(*runtime.firstPresent() - launched).count();
    std::fprintf(stderr, "first frame presented after %.2f ms\n", ms);
}

// The play benchmark: TAVRO_REPORT_FRAMES=FILE writes each frame's work in ms and the pixels it
// drew, one frame a line, then the process's CPU seconds and resident memory at the end, then
// the wall and CPU seconds from the first frame on (play, without the start-up).
void reportFrames(Runtime& runtime) {
    const char* file = std::getenv("TAVRO_REPORT_FRAMES");
    auto* desktop = dynamic_cast<DesktopBackend*>(&runtime.backend());
    if (!file || !*file || !desktop) return;
    std::FILE* out = std::fopen(file, "w");
    if (!out) return;
    for (const DesktopBackend::FrameWork& f : desktop->frameLog()) std::fprintf(out, "%.3f %u\n", double(f.ms), f.pixels);
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    const double cpu = double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
                       double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    std::fprintf(out, "# cpu_s %.3f rss_kib %ld\n", cpu, resident * (sysconf(_SC_PAGESIZE) / 1024));
    if (const auto& began = desktop->logStart()) {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began->at).count();
        std::fprintf(out, "# play_s %.3f cpu_s %.3f\n", wall, double(std::clock()) / CLOCKS_PER_SEC - began->cpuSeconds);
    }
    std::fclose(out);
}

int writeExitDumps(Runtime& runtime, const LaunchOptions& o) {
    int status = kExitOk;
    std::string error;
    auto check = [&](bool ok) {
        if (!ok) {
            std::cerr << "tavro: " << error << "\n";
            status = kExitFailure;
        }
    };
    if (!o.dumpState.empty()) check(runtime.writeState(o.dumpState, error));
    if (!o.dumpTree.empty()) check(runtime.writeTree(o.dumpTree, error));
    if (!o.screenshot.empty()) check(runtime.screenshot(o.screenshot, error));
    return status;
}

int run(const LaunchOptions& o, std::chrono::steady_clock::time_point launched) {
    InputScript script;
    if (!o.input.empty()) {
        try {
            script = InputScript::load(o.input);
        } catch (const ScriptError& e) {
            std::cerr << "tavro: " << o.input << ": " << e.what() << "\n";
            return kExitBadScript;
        }
    }
    SectionClasses sections;
    GameComposition::registerSections(sections);
    Runtime::Config config;
    config.headless = o.headless;
    config.frameClock = !o.input.empty();  // a script's frames are the game's time
    config.dataDir = o.dataDir;
    std::optional<Runtime> runtime;
    std::unique_ptr<Main> game;  // after the runtime, so it goes first
    config.onStart = [&](Runtime& rt) {
        // Headless and scripted runs repeat exactly (a script's taps find what they found when
        // it was written); the desktop played by hand gets a fresh sequence each launch.
        Random::seed(rt.headless() || !o.input.empty() ? kScriptedSeed : std::random_device{}());
        game = std::make_unique<Main>(rt, sections, GameComposition::wiring());
    };
    config.state = [&] { return game ? ShellState::of(*game) : nlohmann::json::object(); };
    try {
        runtime.emplace(std::move(config));
        if (const char* frames = std::getenv("TAVRO_REPORT_FRAMES"); frames && *frames)
            if (auto* desktop = dynamic_cast<DesktopBackend*>(&runtime->backend())) desktop->logFrames(true);
        runtime->start();
    } catch (const std::exception& e) {
        std::cerr << "tavro: " << e.what() << "\n";
        return kExitFailure;
    }
    RunResult result;
    try {
        result = ScriptDriver(*runtime, std::move(script)).run(o.frames);
    } catch (const std::exception& e) {  // a fault inside the game: say what, rather than abort
        std::cerr << "tavro: stopped at frame " << runtime->frame() + 1 << ": " << e.what() << "\n";
        return kExitFailure;
    }
    reportFirstFrame(*runtime, launched);
    reportFrames(*runtime);
    if (result.status != kExitOk) {
        std::cerr << "tavro: " << result.message << "\n";
        return result.status;
    }
    return writeExitDumps(*runtime, o);
}

}  // namespace

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
#ifdef SIGXFSZ
    // Past a file-size limit a write must fail like a full disk (a failed save the player is
    // told about), not end the game in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    LaunchOptions options;
    try {
        options = LaunchOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "tavro: " << e.what() << "\n" << LaunchOptions::usage();
        return kExitBadScript;
    }
    if (options.help) {
        std::cout << LaunchOptions::usage();
        return kExitOk;
    }
    return run(options, launched);
}
