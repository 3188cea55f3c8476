// The real story played headless: the in-game menu, the backlog of what was read, and the way
// back to the title and into the story again.
#include <gtest/gtest.h>

#include <string>

#include "display/Stage.h"
#include "engine/InfoBar.h"
#include "engine/Section.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "story/StoryClasses.h"
#include "story/StoryDriver.h"
#include "text/TextField.h"
#include "title/LogPop.h"
#include "title/MenuPop.h"
#include "title/TitleBackPop.h"
#include "support/SceneOf.h"

namespace tavro::test {
namespace {

constexpr int FIRST_ANSWERED = 23;  // where the prologue's question goes on the first answer

class MenuFlow : public ::testing::Test {
protected:
    void SetUp() override {
        StoryClasses::registerAll(classes);
        game.emplace(dir.path(), Device{}, &classes);
    }

    GameScene& scene() { return *gameSceneOf(game->m()); }
    // A press and a release on the object's centre, a frame apart.
    void tap(const DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        const Rect b = o->stageBounds();
        game->press(b.x + b.width / 2, b.y + b.height / 2);
        game->frames(1);
        game->release(b.x + b.width / 2, b.y + b.height / 2);
        game->frames(1);
    }
    // The page texts of a section, as a preview with no scene reads them.
    std::vector<std::string> textsOf(int sectionNo) {
        auto s = classes.create(Section::className(sectionNo), game->m(), nullptr, 0);
        return s ? s->getTextArray() : std::vector<std::string>{};
    }
    // The bar is in and no popup is up: the page waits for the player.
    bool calm() {
        GameScene& g = scene();
        if (!g.child<InfoBar>("info_bar")->visible() ||
            g.child<InfoBar>("info_bar")->y() != g.child<InfoBar>("info_bar")->stdY2)
            return false;
        for (PopUp* p : g.popUps())
            if (p && p->_isActive()) return false;
        // Nothing else (a first-time tutorial) lies over the menu button.
        const Rect b = g.child<InfoBar>("info_bar")->menu_btn->stageBounds();
        for (DisplayObject* t = game->rt->stage().hitTarget({b.x + b.width / 2, b.y + b.height / 2}); t;
             t = t->parent())
            if (t == g.child<InfoBar>("info_bar")->menu_btn) return true;
        return false;
    }
    // Opens the menu from the info bar's button once the bar has slid in.
    void openMenu() {
        for (int i = 0; i < 60 && !calm(); ++i) game->frames(1);
        tap(scene().child<InfoBar>("info_bar")->menu_btn);
        ASSERT_TRUE(scene().popUp("menu_pop")->_isActive());
        game->frames(14);
    }

    SectionClasses classes;
    TempDir dir;
    std::optional<Game> game;
};

TEST_F(MenuFlow, BacklogListsTheLinesReadSoFarWithTheirHeadings) {
    StoryDriver player(*game, {0});
    ASSERT_TRUE(player.playUntilStarted(1)) << player.where();
    ASSERT_TRUE(player.play([&] { return scene().currentSection()->nowPageNo >= 3 && calm(); })) << player.where();
    const int page = scene().currentSection()->nowPageNo;
    const std::vector<int> history(game->m().state().sequenceArray.begin(),
                                   game->m().state().sequenceArray.begin() + game->m().state().sequenceNo);
    ASSERT_EQ(history, (std::vector<int>{0, 23, 26, 36}));

    openMenu();
    tap(scene().popUp<MenuPop>("menu_pop")->log_btn);
    LogPop& log = *scene().popUp<LogPop>("log_pop");
    game->frames(14);
    ASSERT_EQ(log.stat, PopUp::STAT_OPENED);
    const std::string shown = log.log_text->text();

    size_t at = shown.find("＜プロローグ＞");
    ASSERT_NE(at, std::string::npos);
    // Every line of the prologue's sections, in order, then the current one up to its page.
    for (int sectionNo : history) {
        for (const std::string& t : textsOf(sectionNo)) {
            if (t.empty()) continue;
            std::string oneLine;
            for (char c : t)
                if (c != '\n' && c != '\r') oneLine += c;
            at = shown.find(oneLine, at);
            ASSERT_NE(at, std::string::npos) << sectionNo << ": " << oneLine;
        }
    }
    const std::vector<std::string> current = textsOf(1);
    ASSERT_GT(current.size(), size_t(page + 1));
    for (int p = 0; p <= page; ++p)
        if (!current[size_t(p)].empty()) {
            at = shown.find(current[size_t(p)], at);
            EXPECT_NE(at, std::string::npos) << p;
        }
    for (size_t p = size_t(page) + 1; p < current.size(); ++p)
        if (!current[p].empty()) {
            EXPECT_EQ(shown.find(current[p]), std::string::npos) << p;
        }
    EXPECT_EQ(shown.find("＜１日目＞"), std::string::npos);

    tap(log.close_btn);
    game->frames(14);
    EXPECT_FALSE(log._isActive());
    EXPECT_EQ(scene().currentSection()->nowPageNo, page);
}

// Home from the menu, no, then home again and yes: the title comes back, and the story resumes
// at the section it was left in.
TEST_F(MenuFlow, BackToTitleFromTheMenuAndIntoTheSameSectionAgain) {
    StoryDriver player(*game, {0});
    ASSERT_TRUE(player.playUntilStarted(FIRST_ANSWERED)) << player.where();
    ASSERT_TRUE(player.play([&] { return calm(); })) << player.where();

    openMenu();
    tap(scene().popUp<MenuPop>("menu_pop")->home_btn);
    TitleBackPop& ask = *scene().popUp<TitleBackPop>("titleBack_pop");
    EXPECT_TRUE(ask._isActive());
    EXPECT_EQ(ask._text->text(), "ホーム画面へ戻りますか？");
    game->frames(14);
    EXPECT_FALSE(scene().popUp("menu_pop")->_isActive());
    tap(ask.no_btn);
    game->frames(14);
    EXPECT_FALSE(ask._isActive());
    EXPECT_TRUE(scene().child<InfoBar>("info_bar")->visible());

    openMenu();
    tap(scene().popUp<MenuPop>("menu_pop")->home_btn);
    game->frames(14);
    tap(scene().popUp<TitleBackPop>("titleBack_pop")->yes_btn);
    game->settle();
    EXPECT_EQ(game->countOnStage("title"), 1);
    EXPECT_EQ(game->countOnStage("game"), 0);

    // The title's continue asks the context for the game at the saved position.
    const int built = game->counts.gamesBuilt;
    game->m().moveScene(Main::SCENE_GAME);
    game->settle();
    ASSERT_EQ(game->counts.gamesBuilt, built + 1);
    EXPECT_EQ(game->m().state().sectionNo, FIRST_ANSWERED);
    ASSERT_NE(game->m().gameScene(), nullptr);
    EXPECT_EQ(gameSceneOf(game->m())->currentSection()->nowPageNo, 0);
}

}  // namespace
}  // namespace tavro::test
