#pragma once
// The real game on the headless runtime with small story sections of the test's own, registered
// under real section numbers so the section graph and the chapter table apply to them.
#include <functional>
#include <memory>
#include <string>

#include "engine/GameScene.h"
#include "engine/Section.h"
#include "shell/FlagManager.h"
#include "shell/Main.h"
#include "shell/PopUp.h"
#include "shell/StoredValues.h"
#include "support/MainFixture.h"
#include "support/SceneOf.h"
#include "support/RestoreWith.h"

namespace tavro::test {

class TestSection;
using PageScript = std::function<void(TestSection&)>;

// A story section written by the test. Applying page k sets the story flag "pK_N_k", so a
// snapshot tells which pages had been applied when it was taken.
class TestSection : public Section {
public:
    static constexpr int GRAPH = -2;  // take the successor from the section graph

    // clip: the library clip to show ("Section" + clip), -1 for none.
    TestSection(Main& m, GameHost* g, int startNo, int no, const PageScript& script, int clip = -1)
        : Section(m, g, TYPE_NOVEL, startNo, clip), no(no) {
        script(*this);
        if (pageVector.empty()) page();
    }
    Page& add() { return page(); }

    void _start() override {
        Section::_start();
        if (onStart) onStart(*this);
    }
    void loadPage(int pageNo) override {
        Section::loadPage(pageNo);
        if (gameScene) flagManager->setObjStat(pageFlag(no, pageNo), 1);
    }
    int getNextSectionNo(int) override {
        if (next == GRAPH) return Section::getNextSectionNo(selectNo);
        return size_t(nowPageNo + 1) < pageVector.size() ? -1 : next;
    }
    static std::string pageFlag(int no, int pageNo) {
        return "p_" + std::to_string(no) + "_" + std::to_string(pageNo);
    }

    int no;
    int next = GRAPH;
    std::function<void(TestSection&)> onStart;
};

class SceneTest : public ::testing::Test {
protected:
    void def(int no, PageScript script = [](TestSection&) {}, int clip = -1) {
        sections.add(Section::className(no), [no, script, clip](Main& m, GameHost* g, int startNo) {
            return std::make_shared<TestSection>(m, g, startNo, no, script, clip);
        });
    }
    // Boots the game at the title, then opens a game scene at the given place.
    GameScene& play(int chapterNo, int sectionNo, int mode = GameScene::PLAYMODE_NORMAL) {
        if (!game) {
            game = std::make_unique<Game>(dir.path(), device, &sections);
            game->settle();
        }
        restoreWith(m(), [&](GameState& state) {
            state.chapterNo = chapterNo;
            state.sectionNo = sectionNo;
            state.startPopFlg = 1;
            state.gameStartFlg = 1;
        });
        m().moveScene(mode == GameScene::PLAYMODE_REPLAY ? Main::SCENE_GAME2 : Main::SCENE_GAME);
        return settle();
    }
    GameScene& settle() {
        game->settle();
        game->frames(1);
        return scene();
    }
    GameScene& scene() {
        GameScene* s = m().gameScene2() && m().nowScene() == m().gameScene2() ? replaySceneOf(m()) : gameSceneOf(m());
        EXPECT_TRUE(s);
        return *s;
    }
    Main& m() { return game->m(); }
    void frames(int n) { game->frames(n); }
    int pageNo() { return scene().currentSection() ? scene().currentSection()->nowPageNo : -1; }
    int sectionNo() { return scene().currentSection() ? static_cast<TestSection&>(*scene().currentSection()).no : -1; }
    // Whether a section's snapshot has been written, and a flag as that snapshot holds it.
    bool hasSnapshot(int secNo) {
        Record* so = m().saveStore().sectionRecord(secNo);
        return so && StoredValues::intOr(so->get("initFlg"), 0) >= 1;
    }
    int snapshotFlag(int secNo, const std::string& key) {
        const auto& so = *m().saveStore().sectionRecord(secNo);
        const auto keys = so.get("dicKeyArray"), stats = so.get("dicStatArray");
        for (size_t i = 0; keys.is_array() && i < keys.size(); ++i)
            if (keys[i] == key) return stats[i].get<int>();
        return 0;
    }
    static bool active(const PopUp* p) { return p && p->_isActive(); }

    TempDir dir;
    SectionClasses sections;
    Device device;  // the game boots on it
    std::unique_ptr<Game> game;
    TouchEvent press{};
};

}  // namespace tavro::test
