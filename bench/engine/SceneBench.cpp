// The game scene's costs: loading a 60-page section and applying its page, and whole headless
// frames while the dialogue board types.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "GameComposition.h"
#include "engine/GameScene.h"
#include "engine/Section.h"
#include "engine/SerifBoard.h"
#include "runtime/Runtime.h"
#include "shell/Main.h"

namespace {

using namespace tavro;

// Sixty pages of dialogue, each on its own frame, with music and effect changes now and then.
class LongSection : public Section {
public:
    LongSection(Main& m, GameHost* g, int startNo) : Section(m, g, TYPE_NOVEL, startNo, -1) {
        std::string line;
        for (int i = 0; i < 80; ++i) line += "字";
        for (int i = 0; i < 60; ++i) {
            Page& p = page().frame(1 + i % FALLBACK_FRAMES).serif("[カノジョ]", line);
            if (i % 10 == 0) p.setBGM(1 + i / 10 % 3);
            if (i % 7 == 0) p.setPlaySE("SE_CLICK");
        }
    }
};

// The real game on the headless runtime, in a game scene at section 0.
class Fixture {
public:
    Fixture() {
        sections.add<LongSection>(Section::className(0));
        Runtime::Config config;
        config.headless = true;
        config.assetDir = TAVRO_ASSET_DIR;
        config.dataDir = std::filesystem::temp_directory_path() / ("tavro-bench-engine-" + std::to_string(::getpid()));
        std::filesystem::remove_all(config.dataDir);
        config.onStart = [this](Runtime& r) { main = std::make_unique<Main>(r, sections, GameComposition::wiring()); };
        rt.emplace(std::move(config));
        rt->start();
        settle();
        GameState start = main->state();
        start.startPopFlg = 1;
        start.gameStartFlg = 1;
        main->restore(start);
        main->moveScene(Main::SCENE_GAME);
        settle();
    }
    ~Fixture() {
        const auto dir = rt->dataDir();
        main.reset();
        rt.reset();
        std::filesystem::remove_all(dir);
    }
    void settle() {
        for (int i = 0; i < 400 && (main->loadingMC() || !main->nowScene()); ++i) rt->step();
        rt->step();
    }
    GameScene& scene() { return *static_cast<GameScene*>(main->gameScene()); }

    SectionClasses sections;
    std::optional<Runtime> rt;
    std::unique_ptr<Main> main;
};

// Builds the section anew, puts it in place (visited flag written) and applies its first page.
void BM_LoadSectionAndApplyPage(benchmark::State& state) {
    Fixture f;
    GameScene& g = f.scene();
    for (auto _ : state) {
        g.loadSection(0);
        g.currentSection()->_start();
        benchmark::DoNotOptimize(g.currentSection()->nowPageNo);
    }
}
BENCHMARK(BM_LoadSectionAndApplyPage)->Unit(benchmark::kMillisecond);

// Applying the next page of a live section, without the load.
void BM_ApplyNextPage(benchmark::State& state) {
    Fixture f;
    GameScene& g = f.scene();
    for (auto _ : state) {
        if (!g.currentSection()->toNextPage()) g.currentSection()->loadPage(0);
        benchmark::DoNotOptimize(g.currentSection()->nowPageNo);
    }
}
BENCHMARK(BM_ApplyNextPage)->Unit(benchmark::kMicrosecond);

// Whole headless frames (input, clock, tick, the scene's loop) while the board types a line;
// when the line is out the next page starts typing.
void BM_HeadlessFramesWhileTyping(benchmark::State& state) {
    Fixture f;
    GameScene& g = f.scene();
    for (auto _ : state) {
        f.rt->step();
        if (!g.child<SerifBoard>("serif_board")->_isPlaying())
            g.currentSection()->toNextPage() || (g.currentSection()->loadPage(0), true);
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFramesWhileTyping)->Unit(benchmark::kMicrosecond);

}  // namespace
