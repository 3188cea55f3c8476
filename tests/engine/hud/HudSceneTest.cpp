// The panels in the real game scene: the scene's frame handler ticks them once a frame, opens
// and closes the bar with its buttons, and runs the interrogation gauge in the bar's place.
#include "engine/hud/HudFixture.h"
#include "support/SceneOf.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

// Runs the panels inside a live game scene, so the ticks come from the scene's own frame handler.
// SetUp starts the game, edits its saved state, moves to the game scene and lets the bar finish
// opening. Each test then calls the scene's open, close and damage methods, advances frames with
// ticks, and reads the panels' state at the exact tick where it should change.
class HudSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerSections(sections, {0});
        game = std::make_unique<Game>(dir.path(), Device{}, &sections);
        game->settle();
        // The flag has to be in the state before moveScene, because the prologue acts on it as the
        // scene starts.
        restoreWith(game->m(), [&](GameState& state) {
            state.startPopFlg = 1;  // the prologue then opens the bar at once
        });
        game->m().moveScene(Main::SCENE_GAME);
        game->settle();
        // The bar's slide takes 11 ticks, so 30 frames leave it at rest when a test begins.
        game->frames(30);
        ASSERT_NE(game->m().gameScene(), nullptr);
        scene = gameSceneOf(game->m());
        // bar() and the tests dereference these children unchecked, so a missing one must stop
        // here.
        ASSERT_NE(scene->child<InfoBar>("info_bar"), nullptr);
        ASSERT_NE(scene->child<ATGauge>("at_gauge"), nullptr);
        ASSERT_NE(scene->child<ItemBtn>("item_btn"), nullptr);
        ASSERT_NE(scene->child<MapBtn>("map_btn"), nullptr);
    }
    void TearDown() override { game.reset(); }
    void ticks(int n) { game->frames(n); }
    InfoBar& bar() { return *scene->child<InfoBar>("info_bar"); }

    TempDir dir;
    // Declared before game, which is given its address, so it is destroyed after game.
    SectionClasses sections;
    std::unique_ptr<Game> game;
    // Borrowed from the running game; not to be used once TearDown has reset game.
    GameScene* scene = nullptr;
};

TEST_F(HudSceneTest, TheBarAndItsButtonsOpenAndCloseTogetherOnTheScenesTicks) {
    ASSERT_EQ(bar().stat, InfoBar::STAT_OPENED) << "opened by the prologue's start";
    EXPECT_EQ(scene->child<ItemBtn>("item_btn")->currentFrame(), ItemBtn::FRAME_IN_END);

    scene->closeInfoBar();
    // Ten ticks cover the distance and the eleventh settles the state, hence the 10 + 1 split.
    ticks(10);
    EXPECT_EQ(bar().stat, InfoBar::STAT_CLOSING);
    ticks(1);
    EXPECT_EQ(bar().stat, InfoBar::STAT_CLOSED);
    EXPECT_EQ(scene->child<MapBtn>("map_btn")->currentFrame(), ItemBtn::FRAME_OUT_END);
    // The button's stat stays at closing even after the bar reports closed.
    EXPECT_EQ(scene->child<ItemBtn>("item_btn")->stat, ItemBtn::STAT_CLOSING);

    scene->onInfoBunkiLamp();
    scene->openInfoBar(3);
    ticks(10);
    EXPECT_EQ(bar().stat, InfoBar::STAT_OPENING);
    ticks(1);
    EXPECT_EQ(bar().stat, InfoBar::STAT_OPENED);
    EXPECT_DOUBLE_EQ(bar().y(), bar().stdY2);
    // Frames count from 1, so day 3 shows frame 4.
    EXPECT_EQ(bar().child<Clip>("day_mc")->currentFrame(), 4);
    EXPECT_EQ(scene->child<ItemBtn>("item_btn")->stat, ItemBtn::STAT_OPENING);
    EXPECT_TRUE(scene->child<ItemBtn>("item_btn")->_isActive());
    EXPECT_EQ(scene->child<MapBtn>("map_btn")->child<Clip>("_in")->currentFrame(), 2)
        << "the lamp lit while closed shows on reopening";
}

TEST_F(HudSceneTest, TheInterrogationGaugeTakesTheBarsPlace) {
    scene->openAtGauge(3);
    EXPECT_EQ(bar().stat, InfoBar::STAT_CLOSING);
    ticks(28);
    EXPECT_EQ(scene->child<ATGauge>("at_gauge")->stat, ATGauge::STAT_OPENING);
    ticks(1);
    EXPECT_EQ(scene->child<ATGauge>("at_gauge")->stat, ATGauge::STAT_OPENED);
    EXPECT_DOUBLE_EQ(scene->child<ATGauge>("at_gauge")->barWidth(), 550);

    scene->openInfoBar();
    EXPECT_EQ(bar().stat, InfoBar::STAT_CLOSED) << "refused while the gauge is up";

    // One point of three goes, so the width drains from 550 to 550 * 2 / 3, about 366.7, landing
    // exactly on the 15th tick.
    scene->damageAtGauge(1);
    DisplayObject& light = *scene->child<ATGauge>("at_gauge")->child("light_mc");
    ticks(13);
    EXPECT_GT(scene->child<ATGauge>("at_gauge")->barWidth(), 550.0 * 2 / 3 + 1);
    ticks(1);
    EXPECT_TRUE(light.visible()) << "the hit is still showing on its 14th tick";
    ticks(1);
    EXPECT_FALSE(light.visible());
    EXPECT_DOUBLE_EQ(scene->child<ATGauge>("at_gauge")->barWidth(), 550.0 * 2 / 3);
    EXPECT_EQ(scene->child<ATGauge>("at_gauge")->point, 2);
}

}  // namespace
}  // namespace tavro::test
