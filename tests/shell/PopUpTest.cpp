#include "shell/PopUp.h"

#include <gtest/gtest.h>

#include <memory>

namespace tavro {
namespace {

// A popup on an empty one-frame clip that counts the ends of its phases, and can close itself
// the moment it has opened (as popups that report their opening to the scene may be).
class TestPop : public PopUp {
public:
    using PopUp::PopUp;
    int opened = 0;
    int closed = 0;
    bool closeWhenOpened = false;

protected:
    void call_opened() override {
        PopUp::call_opened();
        ++opened;
        if (closeWhenOpened) _close();
    }
    void call_closed() override {
        PopUp::call_closed();
        ++closed;
    }
};

std::shared_ptr<TestPop> makePop(double openSec = 1, double closeSec = 1, int fadeType = PopUp::FADE_TYPE_ALL,
                                 int posX = 0, int posY = 0) {
    auto def = std::make_shared<ClipDef>();
    def->symbol = "TestPop";
    auto pop = std::make_shared<TestPop>(ClipInit{def, nullptr}, nullptr, nullptr, openSec, closeSec, fadeType,
                                         posX, posY);
    pop->finishBuild();
    return pop;
}

// Ticks until the state leaves `from`; the number of ticks it took (capped, so a fault fails).
int ticksWhile(TestPop& pop, int from) {
    int ticks = 0;
    while (pop.stat == from && ticks < 1000) {
        pop.play_loop();
        ++ticks;
    }
    return ticks;
}

TEST(PopUp, BuiltClosedHiddenAndParked) {
    auto pop = makePop(0.5, 0.5, PopUp::FADE_TYPE_ALL, 0, 120);
    EXPECT_EQ(pop->stat, PopUp::STAT_CLOSED);
    EXPECT_FALSE(pop->visible());
    EXPECT_EQ(pop->x(), 5000);
    EXPECT_EQ(pop->y(), 0);  // the position is only taken on opening
    EXPECT_FALSE(pop->_isActive());
    pop->play_loop();  // a closed popup's tick does nothing
    EXPECT_EQ(pop->stat, PopUp::STAT_CLOSED);
    EXPECT_EQ(pop->fadeCnt, 0);
}

TEST(PopUp, PhaseLastsCeilOfSecondsTimesFrameRate) {
    struct Case {
        double seconds;
        int ticks;
    };
    // 0.2, 0.4 and 0.54 x 28 land just above a whole number as doubles; 1.5 and 3 land on one.
    const Case cases[] = {{0, 1}, {0.2, 6}, {0.3, 9}, {0.4, 12}, {0.5, 14}, {0.54, 16},
                          {0.7, 20}, {1, 28}, {1.5, 42}, {2.2, 62}, {3, 84}, {3.6, 101}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        auto pop = makePop(c.seconds, c.seconds);
        pop->_open();
        EXPECT_EQ(ticksWhile(*pop, PopUp::STAT_OPENING), c.ticks);
        EXPECT_EQ(pop->stat, PopUp::STAT_OPENED);
        EXPECT_EQ(pop->fadeCnt, 0);
        pop->play_loop();  // an opened popup waits
        EXPECT_EQ(pop->stat, PopUp::STAT_OPENED);
        pop->_close();
        EXPECT_EQ(ticksWhile(*pop, PopUp::STAT_CLOSING), c.ticks);
        EXPECT_EQ(pop->stat, PopUp::STAT_CLOSED);
        EXPECT_EQ(pop->opened, 1);
        EXPECT_EQ(pop->closed, 1);
    }
}

TEST(PopUp, AlphaPerTickFollowsFadeType) {
    // 0.25 s is exactly 7 ticks, so tick k of a fading phase shows k / 7.
    struct Case {
        int fadeType;
        bool fadesIn, fadesOut;
    };
    const Case cases[] = {{PopUp::FADE_TYPE_ALL, true, true},
                          {PopUp::FADE_TYPE_OPEN, true, false},
                          {PopUp::FADE_TYPE_CLOSE, false, true},
                          {PopUp::FADE_TYPE_CANCEL, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fadeType);
        auto pop = makePop(0.25, 0.25, c.fadeType);
        pop->_open();
        EXPECT_TRUE(pop->visible());
        EXPECT_EQ(pop->alpha(), c.fadesIn ? 0.0 : 1.0);
        for (int k = 1; k < 7; ++k) {
            pop->play_loop();
            EXPECT_DOUBLE_EQ(pop->alpha(), c.fadesIn ? k / 7.0 : 1.0) << "opening tick " << k;
        }
        pop->play_loop();
        EXPECT_EQ(pop->stat, PopUp::STAT_OPENED);
        EXPECT_EQ(pop->alpha(), 1.0);

        pop->_close();
        EXPECT_EQ(pop->alpha(), 1.0);
        for (int k = 1; k < 7; ++k) {
            pop->play_loop();
            EXPECT_DOUBLE_EQ(pop->alpha(), c.fadesOut ? 1 - k / 7.0 : 1.0) << "closing tick " << k;
        }
        pop->play_loop();
        EXPECT_EQ(pop->stat, PopUp::STAT_CLOSED);
        EXPECT_FALSE(pop->visible());
        // Left at the alpha the next opening would start from.
        EXPECT_EQ(pop->alpha(), c.fadesOut ? 0.0 : 1.0);
    }
}

TEST(PopUp, ZeroSecondOpeningShowsAlphaZeroUntilItsOneTick) {
    auto pop = makePop(0, 0.5);
    pop->_open();
    EXPECT_EQ(pop->alpha(), 0.0);
    EXPECT_EQ(pop->stat, PopUp::STAT_OPENING);
    pop->play_loop();
    EXPECT_EQ(pop->stat, PopUp::STAT_OPENED);
    EXPECT_EQ(pop->alpha(), 1.0);
}

TEST(PopUp, CloseDuringOpeningCountsOnWithoutOpening) {
    auto pop = makePop(0.5, 0.5);  // 14 ticks each
    pop->_open();
    for (int i = 0; i < 5; ++i) pop->play_loop();
    ASSERT_DOUBLE_EQ(pop->alpha(), 5 / 14.0);
    pop->_close();
    EXPECT_EQ(pop->alpha(), 1.0);
    EXPECT_EQ(pop->fadeCnt, 5);
    pop->play_loop();
    EXPECT_DOUBLE_EQ(pop->alpha(), 1 - 6 / 14.0);  // the fade picks up at the kept count
    EXPECT_EQ(ticksWhile(*pop, PopUp::STAT_CLOSING) + 1, 9);
    EXPECT_EQ(pop->stat, PopUp::STAT_CLOSED);
    EXPECT_EQ(pop->opened, 0);
    EXPECT_EQ(pop->closed, 1);
}

TEST(PopUp, CloseAfterOpeningCountPassedClosingLengthEndsNextTick) {
    auto pop = makePop(1, 0.5);  // 28-tick opening, 14-tick closing
    pop->_open();
    for (int i = 0; i < 20; ++i) pop->play_loop();
    pop->_close();
    EXPECT_EQ(pop->stat, PopUp::STAT_CLOSING);  // never sooner than the next tick
    pop->play_loop();
    EXPECT_EQ(pop->stat, PopUp::STAT_CLOSED);
    EXPECT_EQ(pop->opened, 0);
}

TEST(PopUp, OpenRestartsAnOpeningOrOpenedPopup) {
    auto pop = makePop(0.5, 0.5);
    pop->_open();
    for (int i = 0; i < 10; ++i) pop->play_loop();
    pop->_open();
    EXPECT_EQ(pop->alpha(), 0.0);
    EXPECT_EQ(ticksWhile(*pop, PopUp::STAT_OPENING), 14);

    pop->_open();  // on an opened popup: back to alpha 0 and the whole opening again
    EXPECT_EQ(pop->stat, PopUp::STAT_OPENING);
    EXPECT_EQ(pop->alpha(), 0.0);
    EXPECT_EQ(ticksWhile(*pop, PopUp::STAT_OPENING), 14);
    EXPECT_EQ(pop->opened, 2);
}

TEST(PopUp, OpenDuringClosingStartsFromZero) {
    auto pop = makePop(0.5, 0.5);
    pop->_open();
    ticksWhile(*pop, PopUp::STAT_OPENING);
    pop->_close();
    for (int i = 0; i < 8; ++i) pop->play_loop();
    pop->_open();
    EXPECT_EQ(pop->fadeCnt, 0);
    EXPECT_EQ(ticksWhile(*pop, PopUp::STAT_OPENING), 14);
    EXPECT_EQ(pop->closed, 0);
}

TEST(PopUp, CloseOnClosedPopupRunsAHiddenCloseAndEndsAgain) {
    auto pop = makePop(0.5, 0.5);
    pop->_open();
    ticksWhile(*pop, PopUp::STAT_OPENING);
    pop->_close();
    ticksWhile(*pop, PopUp::STAT_CLOSING);
    ASSERT_EQ(pop->closed, 1);

    pop->_close();
    EXPECT_FALSE(pop->_isActive());
    EXPECT_EQ(ticksWhile(*pop, PopUp::STAT_CLOSING), 14);
    EXPECT_FALSE(pop->visible());
    EXPECT_EQ(pop->x(), 5000);
    EXPECT_EQ(pop->closed, 2);  // the end-of-close work runs a second time
}

TEST(PopUp, OpensAtItsPositionAndParksKeepingY) {
    auto pop = makePop(0.5, 0.5, PopUp::FADE_TYPE_ALL, 12, -40);
    pop->setY(300);
    pop->_open();
    EXPECT_EQ(pop->x(), 12);
    EXPECT_EQ(pop->y(), -40);
    ticksWhile(*pop, PopUp::STAT_OPENING);
    pop->_close();
    ticksWhile(*pop, PopUp::STAT_CLOSING);
    EXPECT_EQ(pop->x(), 5000);
    EXPECT_EQ(pop->y(), -40);
    EXPECT_FALSE(pop->visible());
}

TEST(PopUp, IsActiveWhileOpeningOrOpened) {
    auto pop = makePop(0.5, 0.5);
    pop->_open();
    EXPECT_TRUE(pop->_isActive());
    ticksWhile(*pop, PopUp::STAT_OPENING);
    EXPECT_TRUE(pop->_isActive());
    pop->_close();
    EXPECT_FALSE(pop->_isActive());
}

TEST(PopUp, CloseFromOpenedCallbackCountsItsFirstTickInTheSameFrame) {
    struct Case {
        double closeSec;
        int closingTicksAfterOpened;  // ticks after the one that opened it
    };
    const Case cases[] = {{0, 0}, {0.5, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closeSec);
        auto pop = makePop(0.25, c.closeSec);
        pop->closeWhenOpened = true;
        pop->_open();
        for (int i = 0; i < 7; ++i) pop->play_loop();
        ASSERT_EQ(pop->opened, 1);
        if (c.closingTicksAfterOpened == 0) {
            EXPECT_EQ(pop->stat, PopUp::STAT_CLOSED);  // opened and closed in one tick
        } else {
            EXPECT_EQ(pop->fadeCnt, 1);
            EXPECT_EQ(ticksWhile(*pop, PopUp::STAT_CLOSING), c.closingTicksAfterOpened);
        }
        EXPECT_EQ(pop->closed, 1);
    }
}

}  // namespace
}  // namespace tavro
