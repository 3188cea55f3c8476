#pragma once
// The real game started headless, with a game scene of its own on the stage and the popups under
// test built from the library into it, ticked every frame as the scene ticks its popups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/AssetLibrary.h"
#include "display/Stage.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "shell/PopUp.h"
#include "engine/Page.h"
#include "text/TextField.h"

namespace tavro::test {

// Three pages: the first one's cue, then two lines of narration to advance to.
template <class Cue>
class CueSection : public Section {
public:
    CueSection(Main& m, GameHost* g, int startNo) : Section(m, g, TYPE_NOVEL, startNo, -1) {
        Cue::apply(page().frame(1), m.state().sectionNo);
        page().frame(1).serif("……");
        page().frame(1).serif("……");
    }
};
struct ItemQuestionCue {
    static void apply(Page& p, int sectionNo) { p.setItemQ(sectionNo - 601); }
};
struct TicketGainCue {
    static void apply(Page& p, int) { p.item_get(8); }
};
struct GaugeCommitCue {
    static void apply(Page& p, int) { p.setClearCharaPoint(Main::CHARA_NO_KANO); }
};

class ItemsFixture : public ::testing::Test {
protected:
    static constexpr int GAIN_SECTION = 109;
    static constexpr int COMMIT_SECTION = 50;
    static constexpr int EFFECT_SECTION = 221;

    void SetUp() override {
        for (int n = 601; n <= 605; ++n) sections_.add<CueSection<ItemQuestionCue>>(Section::className(n));
        sections_.add<CueSection<TicketGainCue>>(Section::className(GAIN_SECTION));
        sections_.add<CueSection<GaugeCommitCue>>(Section::className(COMMIT_SECTION));
        sections_.add<CueSection<GaugeCommitCue>>(Section::className(EFFECT_SECTION));
        game = std::make_unique<Game>(dir.path() / "data", device, &sections_);
        game->settle();
        scene = assets().make<GameScene>("GameScene", m(), GameScene::PLAYMODE_NORMAL);
        m().mainClip().addChild(scene);
        // The scene's first two build stages (popups initialised, handlers on) and its loop;
        // the tests enter the sections they need themselves.
        scene->_init();
        scene->_init();
        scene->_start();
    }
    // The section entered and its first page applied, as an advance into it does.
    void enter(int sectionNo) {
        ASSERT_TRUE(scene->loadSection(sectionNo));
        scene->currentSection()->_start();
    }
    int pageNo() const { return scene->currentSection() ? scene->currentSection()->nowPageNo : -1; }
    void TearDown() override {
        tickers_.clear();
        if (scene) scene->_remove();
        if (scene) m().mainClip().removeChild(scene.get());
        scene.reset();
        game.reset();
    }

    Main& m() { return game->m(); }
    AssetLibrary& assets() { return m().runtime().assets(); }
    Stage& stage() { return m().runtime().stage(); }

    // A popup of the tests' own, apart from the scene's: built, added on top of the scene,
    // initialised and ticked every frame from now on.
    template <class T>
    std::shared_ptr<T> build(const char* symbol) {
        auto pop = assets().make<T>(symbol, m(), *scene);
        scene->addChild(pop);
        pop->_init();
        tickers_.push_back(stage().addFrameListener([p = pop.get()] { p->play_loop(); }));
        return pop;
    }

    void frames(int n) { game->frames(n); }
    // A press and its release on the centre of the object, taken in the next frame.
    void tap(const DisplayObject& o) {
        const Rect b = o.stageBounds();
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    void tapAt(double x, double y) {
        game->press(x, y);
        game->release(x, y);
        frames(1);
    }
    void pressOn(const DisplayObject& o) {
        const Rect b = o.stageBounds();
        game->press(b.x + b.width / 2, b.y + b.height / 2);
        frames(1);
        game->release(b.x + b.width / 2, b.y + b.height / 2);
        frames(1);
    }

    // The effects started since the mark.
    size_t mark() const { return game->main->soundsStarted().size(); }
    std::vector<std::string> soundsSince(size_t from) {
        const auto& all = m().soundsStarted();
        return {all.begin() + static_cast<long>(from), all.end()};
    }

    static std::string textOf(const Container& c, const char* path) {
        auto* t = dynamic_cast<TextField*>(c.find(path));
        return t ? t->text() : "<none>";
    }
    static Clip* clipAt(const Container& c, const char* path) { return dynamic_cast<Clip*>(c.find(path)); }

    SectionClasses sections_;
    TempDir dir;
    Device device;  // the game starts on it
    std::unique_ptr<Game> game;
    std::shared_ptr<GameScene> scene;

private:
    std::vector<FrameListenerHandle> tickers_;
};

}  // namespace tavro::test
