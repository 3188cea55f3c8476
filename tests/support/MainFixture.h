#pragma once
// The real game's start-up on the headless runtime, in a fresh data folder, with the device
// facts and the ad host of the test and a title that counts its builds and starts. The scenes are
// made by the wiring the test binary links (support/GameWiring.h).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/GameScene.h"
#include "engine/Section.h"
#include "platform/services/TempDir.h"
#include "runtime/Runtime.h"
#include "services/Services.h"
#include "shell/BgmMaster.h"
#include "shell/FlagManager.h"
#include "shell/ItemManager.h"
#include "shell/LoadingMC.h"
#include "shell/Main.h"
#include "support/GameWiring.h"
#include "title/TitleScene.h"

namespace tavro::test {

struct Counts {
    int titlesBuilt = 0, titlesStarted = 0, gamesBuilt = 0;
};

// The title as the shell sees it, counting what the context does to it.
class CountingTitle : public TitleScene {
public:
    CountingTitle(ClipInit init, Main& main, Counts& counts) : TitleScene(std::move(init), main), counts_(counts) {
        ++counts_.titlesBuilt;
    }
    void _start() override {
        TitleScene::_start();
        ++counts_.titlesStarted;
    }

private:
    Counts& counts_;
};

// Sets environment variables for the runtime's construction and puts them back afterwards.
class ScopedEnv {
public:
    void set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value.empty()) ::unsetenv(name);
        else ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) ::setenv(it->first, it->second->c_str(), 1);
            else ::unsetenv(it->first);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct Device {
    std::string screen = "640x960";
    std::string os = "Linux";
    std::string manufacturer = "Desktop";
    std::string adHost;  // empty: ads are down
};

// A section class that does nothing but exist, for the record table.
class StubSection : public Section {
public:
    StubSection(Main& m, GameHost* g, int startNo) : Section(m, g, TYPE_NOVEL, startNo, -1) {
        page();
    }
};

inline void registerSections(SectionClasses& classes, std::initializer_list<int> numbers) {
    for (int n : numbers) classes.add<StubSection>(Section::className(n));
}

class Game {
public:
    // rewire: changes to the game's wiring, made before the context is built.
    explicit Game(const std::filesystem::path& dataDir, Device device = {}, SectionClasses* sections = nullptr,
                  std::function<void(Main::Wiring&)> rewire = {})
        : sections_(sections ? *sections : ownSections_) {
        // Without sections of its own a game scene has the prologue's first section to play.
        if (!sections) registerSections(ownSections_, {0});
        // Process-wide stores: each run starts as a fresh process would.
        FlagManager::getInstance().delAllObjStat();
        ItemManager::getInstance().delAllItem();
        ScopedEnv env;
        env.set("TAVRO_SCREEN", device.screen);
        env.set("TAVRO_OS", device.os);
        env.set("TAVRO_MANUFACTURER", device.manufacturer);
        env.set("TAVRO_AD_HOST", device.adHost);
        env.set("TAVRO_PUSH_HOST", "");
        Runtime::Config config;
        config.headless = true;
        config.dataDir = dataDir;
        config.assetDir = std::filesystem::path(TAVRO_ASSET_DIR);
        config.onStart = [this, rewire](Runtime& r) {
            Main::Wiring w = gameWiring();
            w.title = [this](Main& m) {
                return m.runtime().assets().make<CountingTitle>("TitleScene", m, counts);
            };
            auto game = w.game, replay = w.replay;
            w.game = [this, game](Main& m) {
                ++counts.gamesBuilt;
                return game(m);
            };
            w.replay = [this, replay](Main& m) {
                ++counts.gamesBuilt;
                return replay(m);
            };
            if (rewire) rewire(w);
            main = std::make_unique<Main>(r, sections_, w);
        };
        rt.emplace(std::move(config));
        rt->start();
    }
    ~Game() {
        main.reset();
        rt.reset();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) rt->step();
    }
    // Runs frames until the switch under way is done (no curtain), at most limit frames.
    int settle(int limit = 400) {
        int n = 0;
        while ((m().loadingMC() || m().nowScene() == nullptr) && n < limit) {
            rt->step();
            ++n;
        }
        return n;
    }
    void press(double x, double y) { rt->queue(InputEvent{InputEvent::Type::Press, {x, y}}); }
    void release(double x, double y) { rt->queue(InputEvent{InputEvent::Type::Release, {x, y}}); }
    void lifecycle(InputEvent::Type t) { rt->queue(InputEvent{t, {}}); }

    Main& m() { return *main; }
    Record& record() { return main->mainRecord(); }
    // The children of Main's clip that are scenes or curtains.
    int countOnStage(const char* kind) const {
        int n = 0;
        for (auto& c : main->mainClip().children()) {
            if (std::string(kind) == "title" && dynamic_cast<TitleScene*>(c.get())) ++n;
            if (std::string(kind) == "game" && dynamic_cast<GameScene*>(c.get())) ++n;
            if (std::string(kind) == "curtain" && dynamic_cast<LoadingMC*>(c.get())) ++n;
        }
        return n;
    }

    Counts counts;
    std::optional<Runtime> rt;
    std::unique_ptr<Main> main;

private:
    SectionClasses ownSections_;
    SectionClasses& sections_;
};

}  // namespace tavro::test
