#include "runtime/Runtime.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include "audio/AudioMixer.h"
#include "display/Stage.h"
#include "render/Renderer.h"
#include "render/SdlCanvas.h"
#include "render/TextureCache.h"
#include "runtime/DesktopBackend.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/HeapRelease.h"
#include "runtime/TreeDump.h"
#include "services/Services.h"
#include "text/FontBook.h"
#include "time/Clock.h"
#include "time/TimerService.h"

namespace tavro {

namespace {

std::filesystem::path assetDirFor(const std::filesystem::path& configured) {
    if (!configured.empty()) return configured;
    if (const char* env = std::getenv("TAVRO_ASSET_DIR"); env && *env) return env;
    return TAVRO_ASSET_DIR;
}

std::unique_ptr<Backend> makeBackend(bool headless) {
    try {
        if (headless) return std::make_unique<HeadlessBackend>();
        return std::make_unique<DesktopBackend>();
    } catch (const std::exception& e) {
        throw StartError(e.what());
    }
}

bool writeFile(const std::string& file, const std::string& text, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace

Runtime::Runtime(Config config) : config_(std::move(config)) {
    // Bringing up the window and its renderer takes longest; the font, the asset library and the
    // services need neither, so they are made meanwhile. Problems come in the same order as ever:
    // the window's first, then the font's, the library's and the services'.
    auto preparing = std::async(std::launch::async, [this] {
        openFont();
        loadAssets();
        openServices();
    });
    try {
        backend_ = makeBackend(config_.headless);
    } catch (...) {
        preparing.wait();
        throw;
    }
    preparing.get();
    if (backend_->headless() || config_.frameClock) {
        auto sim = std::make_unique<SimulatedClock>();
        simulated_ = sim.get();
        clock_ = std::move(sim);
    } else {
        clock_ = std::make_unique<SystemClock>();
    }
    timers_ = std::make_unique<TimerService>(*clock_);
    services_->webViews().setClock(clock_.get());
    audio_ = backend_->makeMixer(*clock_);
    assets_->setClasses(&classes_);
    stage_ = std::make_shared<Stage>();
    events_.reserve(16);
}

Runtime::~Runtime() {
    // The tree goes before the library and the mixer its objects may refer to.
    stage_.reset();
}

const std::filesystem::path& Runtime::dataDir() const { return services_->dataDir(); }

std::string Runtime::applicationDescriptor() const {
    std::ifstream in(assetDir_ / "application.xml", std::ios::binary);
    if (!in) return {};
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text;
}

void Runtime::openServices() {
    ServicesOptions options;
    options.dataDir = config_.dataDir;
    options.headless = config_.headless;
    try {
        services_ = std::make_unique<Services>(options);
    } catch (const std::exception& e) {
        throw StartError(e.what());
    }
}

// A missing font stops the start here, with the font's name, rather than in the middle of a scene.
void Runtime::openFont() {
    try {
        FontBook::instance();
    } catch (const std::exception& e) {
        throw StartError(e.what());
    }
}

void Runtime::loadAssets() {
    std::filesystem::path dir = assetDirFor(config_.assetDir);
    assetDir_ = dir;
    try {
        assets_ = AssetLibrary::load(dir);
    } catch (const std::exception& e) {
        throw StartError("cannot load the asset library in " + dir.string() + ": " + e.what());
    }
}

void Runtime::start() {
    if (!config_.onStart) return;
    try {
        config_.onStart(*this);
    } catch (const std::exception& e) {
        throw StartError(e.what());
    }
}

namespace {
// For finding what makes a frame long: with TAVRO_FRAME_LOG=MS set, each frame whose tick and
// drawing take MS or more is written to stderr with both parts. Off unless set.
double frameLogThreshold() {
    static const double ms = [] {
        const char* v = std::getenv("TAVRO_FRAME_LOG");
        return v && *v ? std::atof(v) : -1.0;
    }();
    return ms;
}
double msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}
}  // namespace

// The frame log's line for a frame of at least the threshold, after what its new pictures cost.
void Runtime::logFrame(double threshold, double ms, double ticked) {
    const TextureCache::Work w = backend_->renderer().canvas().textures().takeWork();
    if (ms < threshold) return;
    if (w.pictures > 0)
        std::fprintf(stderr, "  pictures: %d uploaded (%zu kpx), painted %.2f ms, uploaded %.2f ms\n", w.pictures,
                     w.pixels / 1000, w.paintMs, w.uploadMs);
    std::fprintf(stderr, "frame %llu: tick %.2f ms, draw %.2f ms\n", static_cast<unsigned long long>(frame_), ticked,
                 ms - ticked);
}

void Runtime::step() {
    const auto began = std::chrono::steady_clock::now();
    handleInput();
    if (simulated_) simulated_->advanceFrame(stage_->frameRate());
    timers_->poll();
    audio_->poll();
    pollServices();
    if (stage_->frameRate() > 0) stage_->tick();
    services_->store().commit();  // what the frame flushed goes to the disk as one save
    ++frame_;
    const double ticked = msSince(began);
    if (!backend_->headless()) draw();
    if (const double log = frameLogThreshold(); log >= 0) logFrame(log, msSince(began), ticked);
    if (!backend_->headless()) backend_->pace(stage_->frameRate());
}

void Runtime::handleInput() {
    events_.clear();
    backend_->pollEvents(events_);
    if (!queued_.empty()) {
        events_.insert(events_.end(), queued_.begin(), queued_.end());
        queued_.clear();
    }
    for (const InputEvent& e : events_) dispatch(e);
}

void Runtime::dispatch(const InputEvent& e) {
    switch (e.type) {
    case InputEvent::Type::Press:
    case InputEvent::Type::Move:
    case InputEvent::Type::Release: touch(e); break;
    default: lifecycle(e.type); break;
    }
}

void Runtime::touch(const InputEvent& e) {
    using T = InputEvent::Type;
    if (e.type == T::Press) {
        webViewTouch_ = services_->webViews().press(e.stage);
        if (!webViewTouch_) stage_->press(e.stage);
        return;
    }
    if (webViewTouch_) {  // the rest of a touch a web view took
        if (e.type == T::Release) webViewTouch_ = false;
        return;
    }
    if (e.type == T::Move) stage_->move(e.stage);
    else stage_->release(e.stage);
}

void Runtime::lifecycle(InputEvent::Type type) {
    using T = InputEvent::Type;
    // Focus and minimise events come in pairs and twos; the game hears each change once.
    if (type == T::Deactivate) {
        if (!active_ || exiting_) return;
        active_ = false;
    } else if (type == T::Activate) {
        if (active_ || exiting_) return;
        active_ = true;
    } else {
        if (exiting_) return;
        exiting_ = true;
        quit_ = true;
    }
    auto& life = services_->lifecycle();
    if (type == T::Deactivate) life.emitDeactivate();
    else if (type == T::Activate) life.emitActivate();
    else life.emitExiting();
}

void Runtime::pollServices() {
    services_->poll();
    Lifecycle& life = services_->lifecycle();
    if (life.exitRequested()) lifecycle(InputEvent::Type::Exiting);
    backend_->keepAwake(life.keepAwake());
}

void Runtime::sleep(double seconds) {
    if (seconds <= 0) return;
    if (simulated_) simulated_->sleep(seconds);
    else std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void Runtime::drawOverlay(Canvas& canvas) {
    services_->webViews().draw(canvas);
}

// A frame like the last one is neither drawn nor presented; the tick and pacing go on all the same.
void Runtime::draw() {
    Renderer& r = backend_->renderer();
    if (!r.drawIfChanged(*stage_, [this](Canvas& c) { drawOverlay(c); }, services_->webViews().revision())) return;
    backend_->present();
    if (firstPresent_) return;
    firstPresent_ = std::chrono::steady_clock::now();
    releaseStartMemory();
}

// Start-up leaves free memory behind in the heaps of the threads that read the library (their
// parse trees); once the first frame is up it goes back to the system, some megabytes at rest.
void Runtime::releaseStartMemory() { HeapRelease::releaseNow(); }

nlohmann::json Runtime::state() const {
    using nlohmann::json;
    json s = json::object();
    for (const char* key : {"scene", "chapterNo", "sectionNo", "pageNo", "sequenceNo", "gaugePoint", "gaugeAddPoint",
                            "gaugeModeStat", "smaphoModeStat", "flags", "items", "endClearFlg", "badEndClearFlg",
                            "stillClearFlg", "textSpeed", "music"})
        s[key] = nullptr;
    for (const char* key : {"sequence", "visited", "openPopups", "sounds", "requests", "opened"})
        s[key] = json::array();
    if (config_.state) {
        json game = config_.state();
        if (game.is_object())
            for (auto& [key, value] : game.items()) s[key] = value;
    }
    s["frame"] = frame_;
    s["requests"] = services_->requestLog();
    s["opened"] = services_->openedLog();
    return s;
}

bool Runtime::writeState(const std::string& file, std::string& error) const {
    return writeFile(file, state().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", error);
}

bool Runtime::writeTree(const std::string& file, std::string& error) const {
    return writeFile(file, TreeDump::of(*stage_), error);
}

bool Runtime::screenshot(const std::string& file, std::string& error) {
    return backend_->renderer().screenshot(*stage_, [this](Canvas& c) { drawOverlay(c); }, file, error);
}

}  // namespace tavro
