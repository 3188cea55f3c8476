// The dialogue board as the game scene drives it: typing at each text speed from the first tick
// of a page, presses that finish a page, turn it and close the line, and the name tag.
#include <gtest/gtest.h>

#include <string>

#include "engine/board/BoardFixture.h"
#include "engine/GameScene.h"
#include "engine/SerifBoard.h"
#include "text/HtmlText.h"
#include "text/TextField.h"
#include "text/Utf16.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

std::string rep(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

class SerifBoardTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        scene = assets().make<GameScene>("GameScene", m());
        board = assets().make<SerifBoard>("SerifBoard");
        board->_init(m(), *scene);
    }
    void TearDown() override {
        board.reset();
        scene.reset();
        BoardFixture::TearDown();
    }

    // Ticks until the page is typed out; the number of ticks, or -1 past the limit.
    int ticksToType(int limit = 200) {
        for (int t = 1; t <= limit; ++t) {
            board->play_loop();
            if (!board->_isPlaying()) return t;
        }
        return -1;
    }
    // The board reads the text speed at the end of a tick: one tick on a line of its own makes
    // the setting in force from the next page's first tick.
    void primeSpeed() {
        board->_open("", "预");
        board->play_loop();
        board->_close();
    }
    const std::string& shown() const { return board->serif_text->text(); }
    bool markShown() const { return board->next_mark->visible(); }

    std::shared_ptr<GameScene> scene;
    std::shared_ptr<SerifBoard> board;
};

TEST_F(SerifBoardTest, IsBuiltHiddenAndEmptyWithItsFieldsOnBothFrames) {
    ASSERT_NE(board->serif_text, nullptr);
    ASSERT_NE(board->charaName_text, nullptr);
    ASSERT_NE(board->next_mark, nullptr);
    EXPECT_FALSE(board->visible());
    EXPECT_FALSE(board->_isActive());
    EXPECT_EQ(board->currentFrame(), 1);
    EXPECT_FALSE(board->isPlaying());
    EXPECT_EQ(shown(), "");
    // The fields are looked up once: the narration frame must keep the same objects.
    board->_open("", "旁白");
    EXPECT_EQ(board->currentFrame(), SerifBoard::FRAME_NARRATION);
    EXPECT_EQ(board->child("serif_text"), board->serif_text);
    EXPECT_EQ(board->child("charaName_text"), board->charaName_text);
    EXPECT_EQ(board->child("next_mark"), board->next_mark);
}

TEST_F(SerifBoardTest, TypesAPageAtEachTextSpeedFromItsFirstTick) {
    struct Case {
        int textSpeed, minTicks, maxTicks;
    };
    // A 10-character page: every 3 ticks at slow, every 2 at normal, every tick at fast; the
    // first character comes 1 to 3, 1 to 2 or exactly 1 tick after the page starts.
    for (const Case c : {Case{0, 28, 30}, Case{1, 19, 20}, Case{2, 10, 10}}) {
        restoreWith(m(), [&](GameState& state) { state.textSpeed = c.textSpeed; });
        for (int phase = 0; phase < 3; ++phase) {
            // Another line first, so the new page starts at each point of the wait (the wait
            // counter is never reset); the setting takes effect from the tick after it is read.
            board->_open("[俺]", rep("前", 30));
            for (int i = 0; i <= phase; ++i) board->play_loop();
            board->_open("[俺]", rep("字", 10));
            const int ticks = ticksToType();
            EXPECT_GE(ticks, c.minTicks) << "speed " << c.textSpeed << " phase " << phase;
            EXPECT_LE(ticks, c.maxTicks) << "speed " << c.textSpeed << " phase " << phase;
            EXPECT_EQ(shown(), rep("字", 10));
            EXPECT_TRUE(markShown()) << "a one-page line shows the mark when typed out";
        }
    }
}

TEST_F(SerifBoardTest, SlowTypingAddsOneCharacterEveryThirdTick) {
    restoreWith(m(), [&](GameState& state) { state.textSpeed = 0; });
    primeSpeed();
    board->_open("", "一二三四");
    size_t last = 0;
    int sinceChange = 0;
    std::vector<int> gaps;
    while (board->_isPlaying()) {
        board->play_loop();
        ++sinceChange;
        const size_t now = utf::utf16Length(shown());
        if (now != last) {
            EXPECT_EQ(now, last + 1);
            gaps.push_back(sinceChange);
            sinceChange = 0;
            last = now;
        }
    }
    // The first character comes after whatever the wait had reached; every later one 3 ticks on.
    ASSERT_EQ(gaps.size(), 4u);
    EXPECT_GE(gaps[0], 1);
    EXPECT_LE(gaps[0], 3);
    EXPECT_EQ(std::vector<int>(gaps.begin() + 1, gaps.end()), std::vector<int>(3, 3));
}

TEST_F(SerifBoardTest, PressesFinishThePageTurnItAndCloseTheLine) {
    restoreWith(m(), [&](GameState& state) { state.textSpeed = 2; });
    // Five display lines: two pages.
    const std::string text = "第一行\n第二行\n第三行\n第四行\n第五行";
    board->_open("[カノジョ]", text);
    EXPECT_TRUE(board->_isActive());
    EXPECT_TRUE(board->visible());
    EXPECT_TRUE(board->_isPlaying());
    EXPECT_FALSE(markShown());
    board->play_loop();
    board->play_loop();

    EXPECT_TRUE(board->toNext()) << "a press while typing finishes the page";
    EXPECT_EQ(shown(), "第一行\n第二行\n第三行\n第四行\n");
    EXPECT_FALSE(board->_isPlaying());
    EXPECT_TRUE(markShown()) << "a press shows the mark also on a page that is not the last";

    EXPECT_TRUE(board->toNext()) << "the next press starts the following page";
    EXPECT_TRUE(board->_isPlaying());
    EXPECT_FALSE(markShown());
    EXPECT_EQ(ticksToType(), 3);
    EXPECT_EQ(shown(), "第五行");
    EXPECT_TRUE(markShown());

    EXPECT_FALSE(board->toNext()) << "the press after the last page closes the board";
    EXPECT_FALSE(board->_isActive());
    EXPECT_FALSE(board->visible());
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(board->charaName_text->text(), "");
}

TEST_F(SerifBoardTest, APageTypedOutByItselfShowsTheMarkOnlyOnTheLastPage) {
    restoreWith(m(), [&](GameState& state) { state.textSpeed = 2; });
    primeSpeed();
    board->_open("", rep("a\n", 4) + "b");
    EXPECT_EQ(ticksToType(), 8);
    EXPECT_FALSE(markShown()) << "the first of two pages";
    EXPECT_TRUE(board->toNext());
    EXPECT_EQ(ticksToType(), 1);
    EXPECT_TRUE(markShown());
}

TEST_F(SerifBoardTest, TheNameTagShowsTheSpeakerOrTheNarrationLook) {
    board->_open("[カノジョ]", "你好");
    EXPECT_EQ(board->currentFrame(), SerifBoard::FRAME_NAME);
    EXPECT_EQ(board->charaName_text->htmlText(), "<font color=\"#00CC99\">[カノジョ]</font>");
    EXPECT_EQ(board->charaName_text->text(), "[カノジョ]");
    board->_open("", "夜深了");
    EXPECT_EQ(board->currentFrame(), SerifBoard::FRAME_NARRATION);
    EXPECT_EQ(board->charaName_text->text(), "");
    board->_open("[店员]", "欢迎光临");
    EXPECT_EQ(board->currentFrame(), SerifBoard::FRAME_NAME);
    EXPECT_EQ(board->charaName_text->htmlText(), "[店员]");
}

TEST_F(SerifBoardTest, TypingShowsTokensColouredAndNeverHalfACharacterOrTag) {
    restoreWith(m(), [&](GameState& state) { state.textSpeed = 2; });
    primeSpeed();
    board->_open("", "[ギャル]😀\n<font size=18>嘘</font>");
    std::vector<std::string> texts;
    while (board->_isPlaying()) {
        board->play_loop();
        texts.push_back(shown());
    }
    // 5 token steps, 2 for the pair, the line feed, then 14 + 1 + 7 for the whisper and its tags.
    ASSERT_EQ(texts.size(), 30u);
    EXPECT_EQ(texts[0], "[");
    EXPECT_EQ(texts[4], "[ギャル]");
    EXPECT_EQ(texts[5], "[ギャル]") << "the first half of the pair shows nothing";
    EXPECT_EQ(texts[6], "[ギャル]😀");
    EXPECT_EQ(texts[8], "[ギャル]😀\n") << "an unfinished tag draws as nothing";
    EXPECT_EQ(texts[21], "[ギャル]😀\n");
    EXPECT_EQ(texts[22], "[ギャル]😀\n嘘");
    EXPECT_EQ(texts.back(), "[ギャル]😀\n嘘");
    const HtmlText html = HtmlText::parse(board->serif_text->htmlText(), TextStyle{});
    ASSERT_FALSE(html.runs().empty());
    EXPECT_EQ(html.runs().front().style.color, (Color{0xCC, 0x33, 0xCC, 255})) << "the token typed coloured";
    EXPECT_EQ(html.runs().back().text, U"嘘");
    EXPECT_EQ(html.runs().back().style.size, 18);
}

TEST_F(SerifBoardTest, AWhisperCutInsideItsTagStillShowsAtSize18) {
    restoreWith(m(), [&](GameState& state) { state.textSpeed = 2; });
    // The tags count in the 22 characters, so the line feed of the cut lands inside the tag.
    const std::string line = "她压低声音说：<font size=\"18\">别告诉任何人</font>";
    board->_open("", line);
    EXPECT_NE(board->serifDispArray.at(0).find("<font size=\"18\"\n>"), std::string::npos)
        << board->serifDispArray.at(0);
    board->toNext();
    EXPECT_EQ(shown(), "她压低声音说：别告诉任何人");
    const HtmlText html = HtmlText::parse(board->serif_text->htmlText(), TextStyle{});
    EXPECT_EQ(html.runs().back().text, U"别告诉任何人");
    EXPECT_EQ(html.runs().back().style.size, 18);
}

TEST_F(SerifBoardTest, AnEmptyLineClosesAtOnceAndCloseEmptiesEverything) {
    board->_open("[俺]", "");
    EXPECT_FALSE(board->_isActive());
    EXPECT_FALSE(board->visible());

    board->_open("[俺]", "还没说完的话");
    board->play_loop();
    board->_close();
    EXPECT_FALSE(board->_isActive());
    EXPECT_FALSE(board->_isPlaying());
    EXPECT_EQ(board->charDispCnt, -1);
    EXPECT_TRUE(board->serifDispArray.empty());
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(board->toNext()) << "a press on a closed board is not used";
    board->dispCharAt(5);  // out of range: ignored
    EXPECT_EQ(shown(), "");
}

}  // namespace
}  // namespace tavro::test
