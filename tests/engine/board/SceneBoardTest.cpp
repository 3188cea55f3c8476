// The board and the fade inside the real game scene: presses on the board finish and turn the
// text, the line's last press advances the story, and a fade page advances by itself on frame
// 34, also into a page that asks for the fade again.
#include <gtest/gtest.h>

#include <string>

#include "engine/BlackFade.h"
#include "engine/GameScene.h"
#include "engine/SaveMark.h"
#include "engine/Section.h"
#include "engine/SerifBoard.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "support/SceneOf.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

// The prologue's first section as a test script: a two-page line, two fade pages, a last line.
class BoardStory : public Section {
public:
    BoardStory(Main& m, GameHost* g, int startNo) : Section(m, g, TYPE_NOVEL, startNo, -1) {
        page().serif("[カノジョ]", "第一行\n第二行\n第三行\n第四行\n第五行");
        page().fade();
        page().fade();
        page().serif("天亮了。");
    }
};

class SceneBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        sections.add<BoardStory>(Section::className(0));
        game = std::make_unique<Game>(dir.path(), Device{}, &sections);
        game->settle();
        restoreWith(m(), [&](GameState& state) {
            state.startPopFlg = 1;  // straight into the section, no start card
            state.textSpeed = 2;
        });
        m().moveScene(Main::SCENE_GAME);
        game->settle();
        scene = gameSceneOf(m());
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->child<SerifBoard>("serif_board"), nullptr);
        ASSERT_NE(scene->child<BlackFade>("blackFade"), nullptr);
        board = scene->child<SerifBoard>("serif_board");
        fade = scene->child<BlackFade>("blackFade");
    }
    void TearDown() override { game.reset(); }

    Main& m() { return game->m(); }
    int pageNo() const { return scene->currentSection() ? scene->currentSection()->nowPageNo : -1; }
    // A press on the middle of the board, delivered on the next frame.
    void pressBoard() {
        const Rect r = board->stageBounds();
        game->press(r.x + r.width / 2, r.y + r.height / 2);
        game->release(r.x + r.width / 2, r.y + r.height / 2);
        game->frames(1);
    }
    void typeOut() {
        for (int i = 0; i < 100 && board->_isPlaying(); ++i) game->frames(1);
    }

    TempDir dir;
    SectionClasses sections;
    std::unique_ptr<Game> game;
    GameScene* scene = nullptr;
    SerifBoard* board = nullptr;
    BlackFade* fade = nullptr;
};

TEST_F(SceneBoardTest, PressesOnTheBoardFinishTurnAndThenAdvance) {
    ASSERT_EQ(pageNo(), 0);
    // The curtain may have stayed up longer than the typing: show the page afresh.
    scene->currentSection()->loadPage(0);
    ASSERT_TRUE(board->_isActive());
    ASSERT_TRUE(board->_isPlaying());
    pressBoard();
    EXPECT_FALSE(board->_isPlaying()) << "the press finished the typing";
    EXPECT_TRUE(board->next_mark->visible());
    EXPECT_EQ(board->serif_text->text(), "第一行\n第二行\n第三行\n第四行\n");
    EXPECT_EQ(pageNo(), 0);

    pressBoard();
    EXPECT_TRUE(board->_isPlaying()) << "the second text page types";
    typeOut();
    EXPECT_EQ(board->serif_text->text(), "第五行");
    EXPECT_EQ(pageNo(), 0);

    pressBoard();
    EXPECT_EQ(pageNo(), 1) << "the press after the line's last page advances";
    EXPECT_FALSE(board->_isActive());
}

TEST_F(SceneBoardTest, TheFadeAdvancesOnFrame34AndAFadePageAfterItWaitsForAPress) {
    scene->currentSection()->loadPage(0);
    pressBoard();
    pressBoard();
    typeOut();
    pressBoard();
    ASSERT_EQ(pageNo(), 1);
    ASSERT_TRUE(fade->_isActive());
    const int open = fade->frameOfLabel("OPEN"), close = fade->frameOfLabel("CLOSE");

    // Presses during the fade do nothing; the fade advances once, on frame 34.
    int ticks = 1;  // the press's own frame opened the fade
    while (pageNo() == 1 && ticks < 100) {
        const Rect r = board->stageBounds();
        game->press(r.x + 10, r.y + 10);
        game->frames(1);
        ++ticks;
    }
    EXPECT_EQ(pageNo(), 2);
    EXPECT_EQ(ticks, BlackFade::FRAME_BLACK - open);
    EXPECT_EQ(fade->currentFrame(), close) << "the second fade page got no second covering";
    EXPECT_EQ(fade->stat, 1);

    for (int i = 0; i < BlackFade::FRAME_END - close; ++i) game->frames(1);
    EXPECT_FALSE(fade->_isActive());
    EXPECT_EQ(pageNo(), 2) << "no second advance";
    game->frames(40);
    EXPECT_EQ(pageNo(), 2) << "the page waits for a press";

    pressBoard();
    EXPECT_EQ(pageNo(), 3);
    EXPECT_TRUE(board->_isActive());
}

}  // namespace
}  // namespace tavro::test
