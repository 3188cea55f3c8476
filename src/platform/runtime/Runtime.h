#pragma once
// Everything the game runs on: the backend (window or headless), the stage, the asset library,
// the audio mixer, the clocks, the timers and the device services.
//
// One step() is one frame:
//  1. input: the backend's events and any queued (scripted) ones, in order; touches go to the
//     web views first, then to the stage; deactivate / activate / exiting go to the life cycle
//     (each change once; exiting, or the game asking to exit, ends the run after the frame);
//  2. the simulated clock moves one frame's time (headless only);
//  3. timers, then audio completions, then the services (HTTP completions and so on);
//  4. the stage ticks, when its frame rate is above 0, and the saves the frame flushed are handed
//     to the store's writer as one (see services/RecordStore.h);
//  5. the desktop draws and presents the frame, when anything shown changed since the last one
//     it drew (see render/Renderer.h), and waits for the next one; headless draws only when a
//     screenshot is asked for.
// A frame is counted whether or not the stage ticked in it or was drawn.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/AssetLibrary.h"
#include "runtime/Backend.h"
#include "runtime/HeapRelease.h"

namespace tavro {

class AudioMixer;
class Clock;
class SimulatedClock;
class Stage;
class TimerService;
class Services;

// A failure that keeps the game from starting (a broken asset library, a missing font, no window).
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Runtime {
public:
    struct Config {
        bool headless = false;
        // On the desktop too, the game's clock moves one frame's time a frame, as headless (frames
        // are still paced by the wall clock): a scripted run then meets the game where the script
        // met it when written, however long its frames take.
        bool frameClock = false;
        std::filesystem::path dataDir;   // empty: the user's default data folder (see services/DataDir.h)
        std::filesystem::path assetDir;  // empty: $TAVRO_ASSET_DIR, else the build's asset folder
        // Builds the game's root once the platform is up.
        std::function<void(Runtime&)> onStart;
        // The game's part of the state dump (an object whose keys join the platform's).
        std::function<nlohmann::json()> state;
    };

    // Throws StartError.
    explicit Runtime(Config config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Runs the start hook; a throw from it becomes a StartError.
    void start();
    void step();

    void queue(InputEvent e) { queued_.push_back(e); }
    // Both clocks jump forward (headless); the desktop waits that long.
    void sleep(double seconds);
    void quit() { quit_ = true; }
    bool quitting() const { return quit_; }
    bool active() const { return active_; }
    uint64_t frame() const { return frame_; }
    bool headless() const { return backend_->headless(); }

    Stage& stage() { return *stage_; }
    const Stage& stage() const { return *stage_; }
    AssetLibrary& assets() { return *assets_; }
    ClipClasses& classes() { return classes_; }
    AudioMixer& audio() { return *audio_; }
    const Clock& clock() const { return *clock_; }
    TimerService& timers() { return *timers_; }
    Backend& backend() { return *backend_; }
    Services& services() { return *services_; }
    const std::filesystem::path& dataDir() const;
    // The application descriptor shipped with the assets (application.xml), as one text; the push
    // registration reads its environment from it. Empty when there is none.
    std::string applicationDescriptor() const;

    // The dumps of the command line and the script. On failure they return false and set error.
    nlohmann::json state() const;
    bool writeState(const std::string& file, std::string& error) const;
    bool writeTree(const std::string& file, std::string& error) const;
    bool screenshot(const std::string& file, std::string& error);

    // When the first frame was presented (desktop), for start-up timing.
    std::optional<std::chrono::steady_clock::time_point> firstPresent() const { return firstPresent_; }

private:
    std::filesystem::path assetDir_;
    void openFont();
    void loadAssets();
    void openServices();
    void handleInput();
    void dispatch(const InputEvent& e);
    void touch(const InputEvent& e);
    void lifecycle(InputEvent::Type type);
    void pollServices();
    void draw();
    void logFrame(double threshold, double ms, double ticked);
    void releaseStartMemory();
    void drawOverlay(Canvas& canvas);

    HeapRelease heap_;  // first: it sets the allocator up before the rest allocates
    Config config_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Clock> clock_;
    SimulatedClock* simulated_ = nullptr;  // clock_, when headless or on the frame clock
    std::unique_ptr<TimerService> timers_;
    std::unique_ptr<AudioMixer> audio_;
    ClipClasses classes_;
    std::unique_ptr<AssetLibrary> assets_;
    std::unique_ptr<Services> services_;
    std::shared_ptr<Stage> stage_;
    std::vector<InputEvent> events_;  // reused each frame
    std::vector<InputEvent> queued_;
    uint64_t frame_ = 0;
    bool quit_ = false;
    bool active_ = true;
    bool exiting_ = false;
    bool webViewTouch_ = false;  // the current touch went to a web view
    std::optional<std::chrono::steady_clock::time_point> firstPresent_;
};

}  // namespace tavro
