// The item table, the item-gain card, the item tutorial and the item carousel, in both of its
// modes, played frame by frame on the headless game.
#include "ItemsFixture.h"

#include "events/ItemGetPop.h"
#include "events/ItemPop.h"
#include "events/ItemPro.h"
#include "events/Tuto2Pop.h"
#include "shell/ItemManager.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

const std::string kNoItem = "还没有获得任何证物";

TEST(ItemProTable, NamesDescriptionsAndQuestionItems) {
    struct Case {
        int no;
        std::string name;
    };
    for (const Case& c : std::vector<Case>{{0, ""}, {1, "聊天的截图"}, {5, "第二双黑袜子"}, {8, "蛋包饭的饭票"},
                                           {9, "纸条:账号ID"}, {10, "小盒子"}, {11, ""}, {-1, ""}}) {
        EXPECT_EQ(ItemPro::getItemName(c.no), c.name) << c.no;
    }
    for (int no : {0, -1, 11}) EXPECT_EQ(ItemPro::getItemSetsumei(no), kNoItem) << no;
    for (int no = 1; no < ItemPro::ITEM_NUM; ++no) {
        const std::string s = ItemPro::getItemSetsumei(no);
        EXPECT_NE(s, kNoItem) << no;
        EXPECT_NE(s.find("[俺]"), std::string::npos) << no;  // the speaker token of the dialogue
    }
    const std::vector<std::pair<int, int>> questions = {
        {600, ItemPro::ITEM_NONE}, {601, ItemPro::ITEM_SS},    {602, ItemPro::ITEM_IDCARD}, {603, ItemPro::ITEM_SOCKS},
        {604, ItemPro::ITEM_GOMI}, {605, ItemPro::ITEM_KOBAKO}, {606, ItemPro::ITEM_NONE}};
    for (auto [section, item] : questions) EXPECT_EQ(ItemPro::getQuestionItemNo(section), item) << section;
}

using ItemGet = ItemsFixture;

TEST_F(ItemGet, ArmsOnItsSixthFrameAndTakesAPressOnlyThen) {
    ItemGetPop& pop = *scene->popUp<ItemGetPop>("itemGet_pop");
    restoreWith(m(), [&](GameState& state) { state.itemTutoFlg = 1; });
    enter(GAIN_SECTION);  // the page gains the ticket and opens the card
    EXPECT_TRUE(ItemManager::getInstance().isExistItem(ItemPro::ITEM_TICKET));
    EXPECT_EQ(clipAt(pop, "_in/_icon")->currentFrame(), ItemPro::ITEM_TICKET + 1);
    const size_t s = mark();
    EXPECT_EQ(pop.alpha(), 0);
    frames(1);  // an open time of 0: opened on the first frame, the intro plays from frame 2
    EXPECT_EQ(pop.stat, PopUp::STAT_OPENED);
    EXPECT_EQ(soundsSince(s), std::vector<std::string>{"SE_ITEM_GET"});
    frames(4);
    EXPECT_EQ(pop.compFlg, 0);
    tapAt(320, 480);  // the sixth frame: the press arrives before the card arms
    EXPECT_EQ(pop.currentFrame(), ItemGetPop::FRAME_ARMED);
    EXPECT_EQ(pop.compFlg, 1);
    EXPECT_EQ(pageNo(), 0);
    frames(3);
    EXPECT_EQ(pop.currentFrame(), ItemGetPop::FRAME_ARMED);  // stopped there
    tapAt(20, 900);  // anywhere on the card: it closes and the story goes on at once
    EXPECT_EQ(pop.compFlg, 0);
    EXPECT_EQ(pop.stat, PopUp::STAT_CLOSING);
    EXPECT_EQ(pageNo(), 1);
    EXPECT_FALSE(scene->popUp("tuto2_pop"));
}

TEST_F(ItemGet, FirstGainOfTheGameShowsTheTutorialWhoseCloseAdvances) {
    enter(GAIN_SECTION);
    frames(6);
    tapAt(320, 480);
    ASSERT_TRUE(scene->popUp("tuto2_pop"));
    Tuto2Pop& tuto = *scene->popUp<Tuto2Pop>("tuto2_pop");
    EXPECT_EQ(tuto.stat, PopUp::STAT_OPENING);
    EXPECT_EQ(pageNo(), 0);
    DisplayObject* btn = tuto.child("close_btn");
    ASSERT_TRUE(btn);
    const size_t s = mark();
    pressOn(*btn);  // still fading in
    EXPECT_TRUE(soundsSince(s).empty());
    frames(14);
    ASSERT_EQ(tuto.stat, PopUp::STAT_OPENED);
    pressOn(*btn);
    EXPECT_EQ(soundsSince(s), (std::vector<std::string>{"SE_POP_CLOSE", "SE_CLICK"}));
    EXPECT_EQ(m().state().itemTutoFlg, 1);
    EXPECT_EQ(pageNo(), 1);
    frames(20);
    EXPECT_EQ(pageNo(), 1);

    // The ticket is held now: gaining it again opens the card, adds nothing, and needs no tutorial.
    enter(GAIN_SECTION);
    const auto& slots = ItemManager::getInstance().itemArray;
    EXPECT_EQ(std::count(slots.begin(), slots.end(), ItemPro::ITEM_TICKET), 1);
    frames(6);
    tapAt(320, 480);
    EXPECT_EQ(pageNo(), 1);
    EXPECT_EQ(tuto.stat, PopUp::STAT_CLOSED);
}

class Carousel : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        items().delAllItem();
        pop = scene->popUp<ItemPop>("item_pop");
    }
    ItemManager& items() { return ItemManager::getInstance(); }
    void hold(std::initializer_list<int> nos) {
        for (int n : nos) items().addItem(n);
    }
    void openAndSettle(int qNo = -1) {
        pop->_set(items(), qNo);
        pop->_open();
        frames(16);
        ASSERT_EQ(pop->stat, PopUp::STAT_OPENED);
    }
    int middleIcon() { return clipAt(*pop, "select_btn/_icon")->currentFrame() - 1; }
    DisplayObject& btn(const char* name) { return *pop->child(name); }

    ItemPop* pop = nullptr;
};

TEST_F(Carousel, OpensOverFifteenFramesAndIsOpenedOnTheSixteenth) {
    pop->_set(items());
    pop->_open();
    EXPECT_FALSE(pop->visible());
    std::vector<int> seen;
    for (int i = 0; i < 15; ++i) {
        frames(1);
        seen.push_back(pop->currentFrame());
        EXPECT_EQ(pop->stat, PopUp::STAT_OPENING);
    }
    EXPECT_TRUE(pop->visible());
    EXPECT_EQ(seen.front(), 2);
    EXPECT_EQ(seen[13], 15);
    EXPECT_EQ(seen.back(), pop->frameOfLabel("FRAME_OPENED"));
    frames(1);
    EXPECT_EQ(pop->stat, PopUp::STAT_OPENED);

    pop->_close();
    seen.clear();
    for (int i = 0; i < 15; ++i) {
        frames(1);
        seen.push_back(pop->currentFrame());
    }
    EXPECT_EQ(seen.front(), 13);
    EXPECT_EQ(seen[12], 1);
    EXPECT_EQ(seen.back(), pop->frameOfLabel("FRAME_CLOSED"));
    EXPECT_EQ(pop->stat, PopUp::STAT_CLOSING);
    frames(1);
    EXPECT_EQ(pop->stat, PopUp::STAT_CLOSED);
    EXPECT_FALSE(pop->visible());
}

TEST_F(Carousel, NothingHeldShowsTheEmptySlot) {
    openAndSettle();
    EXPECT_EQ(middleIcon(), ItemPro::ITEM_NONE);
    EXPECT_EQ(textOf(*pop, "select_btn/name_text"), "");
    EXPECT_EQ(textOf(*pop, "select_btn/setsumei_text"), kNoItem);
    EXPECT_FALSE(btn("prev_btn").visible());
    EXPECT_FALSE(btn("next_btn").visible());
}

TEST_F(Carousel, StepsThroughTheItemsHeldOneMoveAtATime) {
    hold({ItemPro::ITEM_SS, ItemPro::ITEM_TICKET, ItemPro::ITEM_SOCKS});
    openAndSettle();
    EXPECT_EQ(middleIcon(), ItemPro::ITEM_SS);
    EXPECT_FALSE(btn("prev_btn").visible());
    EXPECT_EQ(clipAt(*pop, "next_btn/_icon")->currentFrame(), ItemPro::ITEM_TICKET + 1);

    const size_t s = mark();
    pop->_prev();  // on the first item
    EXPECT_EQ(pop->rlMoveFlg, 0);

    tap(btn("next_btn"));  // the move's first frame comes with the tap
    EXPECT_EQ(pop->selectNo, 1);
    EXPECT_EQ(pop->currentFrame(), pop->frameOfLabel("FRAME_RIGHT"));
    pop->_next();  // ignored while the move plays
    EXPECT_EQ(pop->selectNo, 1);
    frames(2);
    EXPECT_EQ(middleIcon(), ItemPro::ITEM_SS);  // the middle changes only when the move ends
    frames(1);  // the fourth frame ends a move to the next item
    EXPECT_EQ(pop->rlMoveFlg, 0);
    EXPECT_EQ(middleIcon(), ItemPro::ITEM_TICKET);
    EXPECT_EQ(textOf(*pop, "select_btn/name_text"), "蛋包饭的饭票");
    EXPECT_EQ(pop->currentLabel(), "FRAME_OPENED");

    for (int i = 0; i < 2; ++i) {
        pop->_next();
        frames(4);
    }
    EXPECT_EQ(pop->selectNo, 2);
    EXPECT_EQ(middleIcon(), ItemPro::ITEM_SOCKS);
    EXPECT_FALSE(btn("next_btn").visible());
    EXPECT_EQ(soundsSince(s), (std::vector<std::string>{"SE_CLICK2", "SE_CLICK2"}));

    pop->_prev();
    frames(2);
    EXPECT_EQ(pop->rlMoveFlg, pop->MOVE_LEFT);
    frames(1);  // the third frame ends a move to the previous item
    EXPECT_EQ(pop->rlMoveFlg, 0);
    EXPECT_EQ(middleIcon(), ItemPro::ITEM_TICKET);
}

TEST_F(Carousel, ReopeningShowsTheLastItemShownHeldWithinTheItemsHeld) {
    hold({ItemPro::ITEM_SS, ItemPro::ITEM_TICKET, ItemPro::ITEM_SOCKS});
    openAndSettle();
    for (int i = 0; i < 2; ++i) {
        pop->_next();
        frames(4);
    }
    pop->_close();
    frames(16);
    openAndSettle();
    EXPECT_EQ(middleIcon(), ItemPro::ITEM_SOCKS);
    pop->_close();
    frames(16);
    items().delItem(ItemPro::ITEM_SOCKS);
    openAndSettle();
    EXPECT_EQ(pop->selectNo, 1);
    EXPECT_EQ(middleIcon(), ItemPro::ITEM_TICKET);
}

TEST_F(Carousel, BrowsingRefusesToPresentAnItem) {
    hold({ItemPro::ITEM_SOCKS});
    openAndSettle();
    const size_t s = mark();
    tap(btn("select_btn"));
    EXPECT_EQ(soundsSince(s), std::vector<std::string>{"SE_CANCEL"});
    EXPECT_EQ(pop->currentLabel(), "FRAME_BEEP");
    EXPECT_EQ(pop->selectFlg, 0);
    EXPECT_GT(clipAt(*pop, "setsumei_mc")->currentFrame(), 1);
    frames(10);  // the beep runs out and the clip rests again
    EXPECT_EQ(pop->currentLabel(), "FRAME_OPENED");
    EXPECT_FALSE(pop->isPlaying());
}

// An item question page of the final interrogation, answered with the item on show.
TEST_F(Carousel, ItemQuestionTakesItsBranchAtThePressOrAtLoadWithoutTheItem) {
    struct Case {
        int section;
        std::vector<int> held;
        int shown;   // index of the item presented; -1: the popup must not open
        int branch;
    };
    const std::vector<Case> cases = {
        {603, {ItemPro::ITEM_SOCKS}, 0, 0},
        {603, {ItemPro::ITEM_SOCKS, ItemPro::ITEM_TICKET}, 1, 1},
        {601, {ItemPro::ITEM_SOCKS, ItemPro::ITEM_SS}, 1, 0},
        {605, {ItemPro::ITEM_SS, ItemPro::ITEM_KOBAKO}, 0, 1},
        {603, {ItemPro::ITEM_TICKET}, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section * 10 + c.branch);
        items().delAllItem();
        for (int n : c.held) items().addItem(n);
        pop->selectNo = c.shown < 0 ? 0 : c.shown;
        for (int i = 0; i < 60 && scene->vibrationCountdown().running(); ++i) frames(1);  // the last shake is over
        scene->flow().atTimeFlg = 1;  // the run is under way: no start banner over the question
        const size_t s = mark();
        enter(c.section);
        if (c.shown < 0) {
            // Answered inside the page's loading: straight on to the next page, no popup, no sound.
            EXPECT_EQ(pageNo(), 1);
            EXPECT_EQ(scene->currentSection()->selectNo, 2);
            EXPECT_EQ(pop->stat, PopUp::STAT_CLOSED);
            const auto heard = soundsSince(s);
            EXPECT_EQ(std::count(heard.begin(), heard.end(), "SE_POP_OPEN"), 0);
            continue;
        }
        frames(16);
        ASSERT_EQ(pop->stat, PopUp::STAT_OPENED);
        EXPECT_EQ(clipAt(*pop, "question_logo/_in")->currentFrame(), c.section - ItemPro::ITEM_Q_SECTION_FIRST + 1);
        EXPECT_TRUE(clipAt(*pop, "question_logo")->visible());
        EXPECT_EQ(pageNo(), 0);
        const size_t t = mark();
        tap(btn("select_btn"));
        const std::string verdict = c.branch == 0 ? "SE_LIMQ_BEST" : "SE_LIMQ_BAD";
        EXPECT_EQ(soundsSince(t), (std::vector<std::string>{"SE_POP_CLOSE", "SE_ITEM_USE", verdict}));
        EXPECT_EQ(scene->currentSection()->selectNo, c.branch);
        EXPECT_EQ(pageNo(), 1);  // the story goes on at the press, under the closing popup
        EXPECT_EQ(scene->vibrationCountdown().running(), c.branch == 0);  // the gauge hit shakes the scene
        EXPECT_EQ(pop->stat, PopUp::STAT_CLOSING);
        EXPECT_EQ(pop->selectFlg, 1);
        EXPECT_EQ(pop->currentLabel(), "FRAME_SELECT");
        EXPECT_GT(clipAt(*pop, "select_btn")->currentFrame(), 1);
        tap(btn("select_btn"));  // a second press while closing is nothing
        EXPECT_EQ(pageNo(), 1);
        frames(15);
        EXPECT_EQ(pop->stat, PopUp::STAT_CLOSED);
        EXPECT_EQ(pop->selectFlg, 0);
        EXPECT_EQ(items().isExistItem(c.held[size_t(c.shown)]), true);  // presenting keeps the item
    }
}

TEST_F(Carousel, BackgroundTapClosesTheListEvenWhileOpeningButNeverAQuestion) {
    hold({ItemPro::ITEM_SS});
    pop->_set(items());
    pop->_open();
    frames(5);
    EXPECT_TRUE(pop->child("close_hint")->visible()) << "the list says a tap outside closes it";
    size_t s = mark();
    tapAt(320, 40);  // the background, above the carousel
    EXPECT_EQ(soundsSince(s), std::vector<std::string>{"SE_POP_CLOSE"});
    EXPECT_EQ(pop->stat, PopUp::STAT_CLOSING);
    frames(16);
    ASSERT_EQ(pop->stat, PopUp::STAT_CLOSED);

    restoreWith(m(), [&](GameState& state) { state.sectionNo = 601; });
    openAndSettle(0);
    EXPECT_FALSE(pop->child("close_hint")->visible()) << "a question does not close on a tap outside";
    s = mark();
    tapAt(320, 40);
    EXPECT_TRUE(soundsSince(s).empty());
    EXPECT_EQ(pop->stat, PopUp::STAT_OPENED);
    EXPECT_EQ(pop->selectFlg, 0);
}

TEST(ItemsLibrary, EveryChildAndLabelTheItemPopupsUse) {
    TempDir dir;
    Game g(dir.path() / "data");
    const std::vector<AssetNeed> needs = {
        {"ItemGetPop", {"_in/_icon"}, {}, 7},
        {"ItemIcon", {}, {}, ItemPro::ITEM_NUM},
        {"Tuto2Pop", {"close_btn"}, {}, 1},
        {"ItemPop",
         {"haikei_mc", "prev_btn/_icon", "next_btn/_icon", "select_btn/_icon", "select_btn/name_text",
          "select_btn/setsumei_text", "setsumei_mc", "question_logo/_in", "close_hint"},
         {"FRAME_OPENED", "FRAME_CLOSED", "FRAME_LEFT", "FRAME_RIGHT", "FRAME_SELECT", "FRAME_BEEP"},
         48},
        {"ItemQuestionLogo", {"_in"}, {"FRAME_OPEN", "FRAME_CLOSE"}, 15},
        {"ItemQuestionText", {}, {}, 5},
    };
    EXPECT_EQ(g.m().runtime().assets().check(needs), std::vector<std::string>{});
}

}  // namespace
}  // namespace tavro::test
