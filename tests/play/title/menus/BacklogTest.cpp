// The backlog on a game scene whose sections are small fixtures: what it lists, in which
// colours, and how its pointer, buttons, wheel and drag scroll it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "display/Stage.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "text/TextField.h"
#include "title/LogPop.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;  // speaker, text

// A section that only holds the pages it is given.
class ScriptSection : public Section {
public:
    ScriptSection(Main& m, GameHost* g, int startNo, const Lines& lines) : Section(m, g, TYPE_NOVEL, startNo, -1) {
        for (const auto& [name, text] : lines) {
            if (name.empty()) page().serif(text);
            else page().serif(name, text);
        }
    }
};

Lines narration(int n) {
    Lines out;
    for (int i = 0; i < n; ++i) out.push_back({"", "第" + std::to_string(i) + "句。"});
    return out;
}

class Backlog : public ::testing::Test {
protected:
    void SetUp() override {
        scripts = {
            {0, {{"", "夜里很安静。"}, {"[カノジョ]", "你回来了？"}}},
            {5, {{"店员", "第一行\n第二行"}, {"", ""}}},
            {100, {{"", "第二天早上。"}, {"[ギャル]", "早！"}, {"", "还没读到。"}}},
            {7, narration(80)},
            {8, {{"", "很短。"}}},
        };
        for (const auto& [no, lines] : scripts) {
            const Lines copy = lines;
            classes.add(Section::className(no), [copy](Main& m, GameHost* g, int s) {
                return std::make_shared<ScriptSection>(m, g, s, copy);
            });
        }
        begin(Device{});
    }
    void begin(Device device) {
        TearDown();
        scene.reset();
        game.reset();
        game.emplace(dir.path(), device, &classes);
        game->settle();
        scene = m().runtime().assets().make<GameScene>("GameScene", m(), GameScene::PLAYMODE_DEFAULT);
        stage().addChild(scene);
        scene->_init();
        scene->_init();
        scene->_start();
    }
    void TearDown() override {
        if (!scene || !game) return;
        scene->_remove();
        stage().removeChild(scene.get());
    }

    // The play sequence before the current position, then the current section at its page.
    void playing(std::vector<int> history, int current, int page) {
        restoreWith(m(), [&](GameState& state) {
            for (size_t i = 0; i < history.size(); ++i) state.sequenceArray[i] = history[i];
            state.sequenceNo = int(history.size());
        });
        ASSERT_TRUE(scene->loadSection(current));
        scene->currentSection()->nowPageNo = page;
    }
    LogPop& openLog() {
        scene->openLogPop();
        game->frames(14);
        return *scene->popUp<LogPop>("log_pop");
    }

    Main& m() { return game->m(); }
    Stage& stage() { return game->rt->stage(); }
    void touch(InputEvent::Type t, double x, double y) {
        game->rt->queue(InputEvent{t, {x, y}});
        game->frames(1);
    }

    std::map<int, Lines> scripts;
    SectionClasses classes;
    TempDir dir;
    std::optional<Game> game;
    std::shared_ptr<GameScene> scene;
};

const std::string W = "<font color=\"#FFFFFF\">";
const std::string E = "</font>\n\n";

TEST_F(Backlog, ListsThePlayedSectionsWithHeadingsThenTheCurrentOneUpToItsPage) {
    struct Case {
        std::vector<int> history;
        int current, page;
        std::string expected;
    };
    const std::string prologue = W + "＜プロローグ＞" + E + W + "夜里很安静。" + E +
                                 "<font color=\"#00CC99\">[カノジョ]</font>\n「你回来了？」\n\n";
    // Another speaker keeps the field's colour; the line break inside a line goes; an empty
    // page adds nothing.
    const std::string clerk = "店员\n「第一行第二行」\n\n";
    const Case cases[] = {
        // An empty position is skipped; the current section gets no heading and stops at its page.
        {{0, -1, 5}, 100, 1,
         prologue + clerk + W + "第二天早上。" + E + "<font color=\"#CC33CC\">[ギャル]</font>\n「早！」\n\n"},
        // Once day 2 lies in the history it has its heading.
        {{0, 100}, 5, 0,
         prologue + W + "＜２日目＞" + E + W + "第二天早上。" + E + "<font color=\"#CC33CC\">[ギャル]</font>\n「早！」\n\n" +
             W + "还没读到。" + E + clerk},
        // The first page of a new game: nothing before it.
        {{}, 0, 0, W + "夜里很安静。" + E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.history));
        playing(c.history, c.current, c.page);
        EXPECT_EQ(openLog().dispLogText, c.expected);
        EXPECT_EQ(scene->popUp<LogPop>("log_pop")->log_text->htmlText(), c.expected);
        scene->closeLogPop();
        game->frames(14);
    }
}

// A full play sequence (274 positions before the last) lies within the backlog's reach.
TEST_F(Backlog, ReachesBackToTheFirstPositionOfAFullSequence) {
    std::vector<int> history(Main::SEQUENCE_NUM_MAX - 1, -1);
    history.front() = 100;
    history.back() = 8;
    playing(history, 0, 0);
    const std::string text = openLog().dispLogText;
    const size_t first = text.find("第二天早上。"), last = text.find("很短。"), current = text.find("夜里很安静。");
    ASSERT_NE(first, std::string::npos) << "position 0 is 274 positions back";
    ASSERT_NE(last, std::string::npos);
    EXPECT_LT(first, last);
    EXPECT_LT(last, current);
}

// Sections are built only to be read: the game's state stays as it was.
TEST_F(Backlog, OpeningChangesNothingOfThePlay) {
    playing({0, 5}, 100, 2);
    const int sectionNo = m().state().sectionNo;
    const std::vector<int> sequence = m().state().sequenceArray;
    const Section* current = scene->currentSection();
    openLog();
    EXPECT_EQ(m().state().sectionNo, sectionNo);
    EXPECT_EQ(m().state().sequenceArray, sequence);
    EXPECT_EQ(scene->currentSection(), current);
    EXPECT_EQ(scene->currentSection()->nowPageNo, 2);
}

TEST_F(Backlog, OpensAtTheEndAndScrollsByButtonsWheelAndPointer) {
    playing({}, 7, 79);
    LogPop& log = openLog();
    TextField& field = *log.log_text;
    const int last = field.maxScrollV();
    ASSERT_GT(last, 10);
    EXPECT_EQ(field.scrollV(), last);
    EXPECT_TRUE(log.kakushi_up->visible());
    EXPECT_FALSE(log.kakushi_down->visible());
    const double barTop = log.scroll_bar->y();
    EXPECT_NEAR(log.scroll_pointer->y() + log.scroll_pointer->height(), barTop + log.SCROLL_BAR_HEIGHT, 1);
    EXPECT_LT(log.scroll_pointer->height(), log.SCROLL_BAR_HEIGHT);

    auto press = [&](DisplayObject* btn) {
        const Rect b = btn->stageBounds();
        touch(InputEvent::Type::Press, b.x + b.width / 2, b.y + b.height / 2);
        touch(InputEvent::Type::Release, b.x + b.width / 2, b.y + b.height / 2);
    };
    press(log.down_btn);  // already at the end
    EXPECT_EQ(field.scrollV(), last);
    const double atEnd = log.scroll_pointer->y();
    press(log.up_btn);
    EXPECT_EQ(field.scrollV(), last - 1);
    EXPECT_TRUE(log.kakushi_down->visible());
    EXPECT_LT(log.scroll_pointer->y(), atEnd);

    field.wheel(-5);
    EXPECT_EQ(field.scrollV(), last - 6);
    EXPECT_NEAR(log.scroll_pointer->y(), barTop + double(last - 7) / field.numLines() * log.SCROLL_BAR_HEIGHT, 1e-9);

    // Dragging the pointer past the top of the bar brings the text to its first line.
    const Rect p = log.scroll_pointer->stageBounds();
    const double x = p.x + p.width / 2, y = p.y + p.height / 2;
    touch(InputEvent::Type::Press, x, y);
    touch(InputEvent::Type::Move, x, 5);
    game->frames(1);
    EXPECT_EQ(field.scrollV(), 1);
    EXPECT_DOUBLE_EQ(log.scroll_pointer->y(), barTop);
    EXPECT_FALSE(log.kakushi_up->visible());
    // Past the bottom: the text follows the pointer to its last line.
    touch(InputEvent::Type::Move, x, 955);
    game->frames(1);
    EXPECT_EQ(field.scrollV(), last);
    touch(InputEvent::Type::Release, x, 955);
    // After the release the pointer no longer follows the touch.
    touch(InputEvent::Type::Move, x, 5);
    game->frames(2);
    EXPECT_EQ(field.scrollV(), last);
}

// A text that fits the field: the pointer fills the bar and a drag keeps the first line.
TEST_F(Backlog, TextThatFitsTheFieldStaysAtItsTop) {
    playing({}, 8, 0);
    LogPop& log = openLog();
    EXPECT_EQ(log.log_text->scrollV(), 1);
    EXPECT_GE(log.scroll_pointer->height(), log.SCROLL_BAR_HEIGHT);
    EXPECT_FALSE(log.kakushi_up->visible());
    EXPECT_FALSE(log.kakushi_down->visible());
    const Rect p = log.scroll_pointer->stageBounds();
    touch(InputEvent::Type::Press, p.x + p.width / 2, p.y + 10);
    touch(InputEvent::Type::Move, p.x + p.width / 2, p.y + 300);
    game->frames(1);
    EXPECT_EQ(log.log_text->scrollV(), 1);
    EXPECT_DOUBLE_EQ(log.scroll_pointer->y(), log.scroll_bar->y());
    touch(InputEvent::Type::Release, p.x + p.width / 2, p.y + 300);
}

// On a screen taller than the stage the text takes in the extra height above and below.
TEST_F(Backlog, TallScreenGivesTheTextTheExtraHeight) {
    begin(Device{"640x1136", "iOS", "Apple", ""});
    ASSERT_LT(m().stdY(), 0);
    const double dy = m().stdY();
    auto asBuilt = m().runtime().assets().make<LogPop>("LogPop", m(), *scene);
    const LogPop& log = *scene->popUp<LogPop>("log_pop");
    EXPECT_DOUBLE_EQ(log.log_text->y(), asBuilt->log_text->y() + dy);
    EXPECT_DOUBLE_EQ(log.log_text->height(), asBuilt->log_text->height() - 2 * dy);
    EXPECT_DOUBLE_EQ(log.kakushi_up->y(), asBuilt->kakushi_up->y() + dy);
    EXPECT_DOUBLE_EQ(log.kakushi_down->y(), asBuilt->kakushi_down->y() - dy);
    EXPECT_DOUBLE_EQ(log.close_btn->y(), asBuilt->close_btn->y() - dy);
    EXPECT_DOUBLE_EQ(log.ad_icon_w1->y(), asBuilt->ad_icon_w1->y() + dy / 2);
    EXPECT_DOUBLE_EQ(log.waku1->y(), asBuilt->waku1->y() + dy / 2);
}

}  // namespace
}  // namespace tavro::test
