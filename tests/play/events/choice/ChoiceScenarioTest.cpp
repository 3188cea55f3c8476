// The first question of the story, played in the real game scene.
#include <gtest/gtest.h>

#include "display/Stage.h"
#include "engine/GameScene.h"
#include "engine/Section.h"
#include "events/SelectPop.h"
#include "events/Sentakushi.h"
#include "platform/services/TempDir.h"
#include "shell/FlagManager.h"
#include "support/MainFixture.h"
#include "support/SceneOf.h"
#include "story/StoryClasses.h"
#include "time/Random.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

class ChoiceScenario : public ::testing::Test {
protected:
    void SetUp() override { StoryClasses::registerAll(classes); }
    void TearDown() override { Random::setSource({}); }
    SectionClasses classes;
    TempDir dir;
};

// Chapter 0's question 0 in section 0: answer 2 ("和谁一起去的？", -5 for the girlfriend) leads to 25,
// and nothing of it counts until the popup's close has ended.
TEST_F(ChoiceScenario, TheFirstQuestionTakesEffectWhenItsCloseEnds) {
    Random::setSource([] { return 0.0; });
    Game game(dir.path(), {}, &classes);
    game.settle();
    restoreWith(game.m(), [&](GameState& state) {
        state.startPopFlg = 1;  // the prologue card seen: nothing lies over the question
    });
    game.m().moveScene(Main::SCENE_GAME);
    game.settle();
    ASSERT_TRUE(game.m().gameScene());
    GameScene& scene = *gameSceneOf(game.m());
    SelectPop& pop = *scene.popUp<SelectPop>("select_pop");
    // Page by page, as the presses would advance it, up to the question.
    for (int n = 0; n < 40 && pop.stat == PopUp::STAT_CLOSED; ++n) {
        scene.toNext();
        game.frames(30);
    }
    ASSERT_NE(pop.stat, PopUp::STAT_CLOSED)
        << "the question never opened; section " << game.m().state().sectionNo << " page "
        << (scene.currentSection() ? scene.currentSection()->nowPageNo : -1);
    EXPECT_EQ(game.m().state().sectionNo, 0);
    ASSERT_EQ(pop.sentakuNum, 3);
    for (int f = 0; f < 60 && pop.stat != PopUp::STAT_OPENED; ++f) game.frames(1);
    ASSERT_EQ(pop.stat, PopUp::STAT_OPENED);
    const Rect r = pop.sentaku[2]->stageBounds();
    const Point at{r.x + r.width / 2, r.y + r.height / 2};
    DisplayObject* target = game.m().runtime().stage().targetAt(at);
    ASSERT_TRUE(target && pop.sentaku[2]->contains(target)) << (target ? target->path() : "nothing");
    game.press(at.x, at.y);
    game.frames(1);
    ASSERT_EQ(pop.stat, PopUp::STAT_CLOSING);
    int closingFrames = 1;
    while (pop.stat == PopUp::STAT_CLOSING && closingFrames < 100) {
        EXPECT_EQ(game.m().state().sectionNo, 0);
        EXPECT_EQ(game.m().state().gaugeAddPoint[0], 0);
        game.frames(1);
        ++closingFrames;
    }
    EXPECT_EQ(closingFrames, 45);  // "CLOSE" (frame 7) to frame 52
    EXPECT_EQ(game.m().state().sectionNo, 25);
    EXPECT_EQ(game.m().state().gaugeAddPoint[0], -5);
    EXPECT_EQ(game.m().state().gaugeAddPoint[1], 0);
    EXPECT_EQ(FlagManager::getInstance().getObjStat("Section0"), 2);
}

}  // namespace
}  // namespace tavro::test
