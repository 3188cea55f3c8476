// The gauge result, the gauge change effect and the gauge tutorial card, frame by frame.
#include "ItemsFixture.h"

#include "common/Ad.h"
#include "engine/CharaGauge.h"
#include "events/GaugeEffPop.h"
#include "events/GaugePop.h"
#include "events/Tuto1Pop.h"
#include "support/AdHost.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

using Points = std::array<int, 2>;

// The helpers here take the popup as a parameter, so they serve both a popup made with build() and
// the scene's own gauge_pop.
class Gauge : public ItemsFixture {
protected:
    CharaGauge* gaugeOf(GaugePop& pop) { return pop._in->child<CharaGauge>("gauge"); }
    // Frames until the close button shows, at most limit.
    int framesUntilCloseButton(GaugePop& pop, int limit = 400) {
        // The frame is ticked before the look, so a button already showing also gives 1, never 0.
        // Running out of frames gives -1, which the callers' ASSERT_GT(..., 0) turns into a
        // failure.
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (pop.close_btn->visible()) return n;
        }
        return -1;
    }
};

// On a device with an ad host that has not answered yet: a test brings the ads up.
class GaugeWithAds : public Gauge {
protected:
    void SetUp() override {
        // The host has to be on the device before the base SetUp, which starts the game with that
        // device; set afterwards it would come too late for the start.
        device.adHost = ads.url();
        Gauge::SetUp();
    }
    // As a fixture member the host outlives the game: TearDown resets the game before the members
    // are destroyed.
    AdHost ads;
};

// Two popups are compared, one built before the ads come up and one after. The first switches its
// layout at the next _set but keeps its button where it was built; the second has the button
// NO_AD_BTN_SHIFT further down.
TEST_F(GaugeWithAds, ButtonShiftIsSettledOnceAndTheLayoutAtEverySet) {
    ASSERT_FALSE(m().sinsaCheck());  // no footer yet: ads are not live
    auto pop = build<GaugePop>("GaugePop");
    EXPECT_EQ(pop->currentFrame(), GaugePop::FRAME_NO_AD);
    // Taken before the ads are up, as the reference for both later comparisons.
    const double shifted = pop->close_btn->y();
    ASSERT_TRUE(ads.bringUp(m()));  // the ads come up later in the scene's life
    pop->_set(1, {50, 1}, {0, 0});
    EXPECT_EQ(pop->currentFrame(), GaugePop::FRAME_AD);
    EXPECT_TRUE(pop->_in->child("ad_dummy")->visible());
    EXPECT_EQ(pop->close_btn->y(), shifted);

    auto live = build<GaugePop>("GaugePop");
    EXPECT_EQ(live->close_btn->y(), shifted + GaugePop::NO_AD_BTN_SHIFT);
}

TEST_F(Gauge, NothingToCommitHoldsFiftySevenFramesAfterTheOpening) {
    auto pop = build<GaugePop>("GaugePop");
    pop->_set(1, {40, 1}, {0, 0});
    EXPECT_EQ(textOf(*pop->_in, "kano_board/per_text"), "40%");
    EXPECT_FALSE(pop->_in->child("gal_board")->visible());
    EXPECT_FALSE(pop->close_btn->visible());
    const size_t s = mark();
    pop->_open();
    EXPECT_EQ(soundsSince(s), std::vector<std::string>{"SE_KAIHI"});
    // One frame short of the opening's end, so the count that follows begins with frame 62. With
    // its 60 frames the button shows on frame 121 after _open().
    frames(61);
    EXPECT_EQ(pop->stat, PopUp::STAT_OPENING);
    // Opened on frame 62 (2.2 s); steps 0 and 30 take a frame each, the hold 57, then the button.
    EXPECT_EQ(framesUntilCloseButton(*pop), 1 + 1 + 57 + 1);
    EXPECT_EQ(pop->stat, PopUp::STAT_OPENED);
    EXPECT_FALSE(pop->_in->child("point1")->visible());
    EXPECT_EQ(textOf(*pop->_in, "kano_board/per_text"), "40%");
}

TEST_F(Gauge, LabelsAndBoardsFollowTheModeAndTheForecast) {
    struct Case {
        int mode;
        Points add;
        std::string kanoLabel, galLabel;
    };
    // Starting from 95 and 30, the first case overshoots to 105 and the third to 110, so both end
    // at 100, while the second ends at 90 and 37. A forecast of 0 gives no label, and neither does
    // the second character's 7 in mode 1.
    for (const Case& c : std::vector<Case>{{1, {10, 7}, "+10", ""}, {2, {-5, 7}, "-5", "+7"}, {2, {0, 80}, "", "+80"}}) {
        SCOPED_TRACE(c.kanoLabel + "/" + c.galLabel);
        auto pop = build<GaugePop>("GaugePop");
        pop->_set(c.mode, {95, 30}, c.add);
        EXPECT_EQ(pop->_in->child("gal_board")->visible(), c.mode == 2);
        pop->_open();
        ASSERT_GT(framesUntilCloseButton(*pop), 0);
        EXPECT_EQ(textOf(*pop->_in, "point1/_in/point_text"), c.kanoLabel);
        EXPECT_EQ(textOf(*pop->_in, "point2/_in/point_text"), c.galLabel);
        // The boards end on what the bars show, held within 0 to 100.
        CharaGauge* g = gaugeOf(*pop);
        // The board is compared with the gauge's own pointArray and not with a literal, so the
        // check is that text and bar agree. A side without a label is left out.
        if (!c.kanoLabel.empty()) {
            EXPECT_EQ(textOf(*pop->_in, "kano_board/per_text"), std::to_string(g->pointArray[0]) + "%");
        }
        if (!c.galLabel.empty()) {
            EXPECT_EQ(textOf(*pop->_in, "gal_board/per_text"), std::to_string(g->pointArray[1]) + "%");
        }
    }
}

TEST_F(Gauge, PointLabelShowsOnceAndHidesAgain) {
    auto pop = build<GaugePop>("GaugePop");
    pop->_set(2, {50, 50}, {0, 0});
    auto* label = clipAt(*pop->_in, "point2");
    // Called directly, without opening the popup, so the label's own timeline is what is tested.
    // The first argument picks the clip: 2 plays point2.
    pop->dispPointEff(2, 12);
    EXPECT_TRUE(label->visible());
    EXPECT_EQ(textOf(*label, "_in/point_text"), "+12");
    // One full length of the label's timeline is enough for it to hide itself.
    frames(label->totalFrames());
    EXPECT_FALSE(label->visible());
    // An index outside the two characters must leave the labels alone; point1, unused so far,
    // would show a stray write.
    pop->dispPointEff(3, 1);  // no such character
    EXPECT_EQ(textOf(*pop->_in, "point1/_in/point_text"), "");
}

TEST_F(GaugeWithAds, WithAdsLiveTheAdStartsOnContentsFrameThirtyAndTheCloseTapStopsIt) {
    ASSERT_TRUE(ads.bringUp(m()));
    // With the tutorial flag already set, the close tap at the end meets no tutorial card.
    restoreWith(m(), [&](GameState& state) { state.tutoFlg = 1; });
    auto pop = build<GaugePop>("GaugePop");
    Ad& ad = *m().ad_450_375();
    pop->_set(1, {50, 1}, {0, 0});
    pop->_open();
    // The ad is still idle after 27 ticks and starts on the 28th, so the two checks pin the exact
    // frame.
    frames(27);
    EXPECT_EQ(ad.StartFlg(), 0);
    frames(1);
    EXPECT_EQ(ad.StartFlg(), 1);
    const size_t s = mark();
    tap(*pop->close_btn);  // hidden: nothing
    EXPECT_TRUE(soundsSince(s).empty());
    ASSERT_GT(framesUntilCloseButton(*pop), 0);
    tap(*pop->close_btn);
    // Stops the test here if nothing was heard, since front() on an empty vector is undefined.
    // Just the first sound is compared, leaving room for others after it.
    ASSERT_FALSE(soundsSince(s).empty());
    EXPECT_EQ(soundsSince(s).front(), "SE_CLICK");
    EXPECT_EQ(ad.StartFlg(), 0);
}

TEST_F(Gauge, FirstCommitOfTheGameGoesThroughTheTutorialAndAdvancesOnce) {
    // The state is put in place before the section is entered, because the page's cue opens the
    // result from it.
    restoreWith(m(), [&](GameState& state) {
        state.tutoFlg = 0;
        state.gaugeModeStat = Main::CHARA_NO_GAL;
        state.gaugePoint = {95, 3};
        state.gaugeAddPoint = {10, -5};
    });
    GaugePop& pop = *scene->popUp<GaugePop>("gauge_pop");
    enter(COMMIT_SECTION);
    ASSERT_EQ(pop.stat, PopUp::STAT_OPENING);
    ASSERT_GT(framesUntilCloseButton(pop), 0);
    EXPECT_EQ(textOf(*pop._in, "point1/_in/point_text"), "+10");
    EXPECT_EQ(textOf(*pop._in, "point2/_in/point_text"), "-5");
    EXPECT_EQ(m().state().gaugePoint, (Points{95, 3}));  // nothing committed before the tap
    tap(*pop.close_btn);
    // 95 + 10 = 105 is held at 100, and 3 - 5 = -2 at 0. The forecast is cleared in the same step,
    // so a second commit would add nothing.
    EXPECT_EQ(m().state().gaugePoint, (Points{100, 0}));  // held within 0 to 100
    EXPECT_EQ(m().state().gaugeAddPoint, (Points{0, 0}));
    ASSERT_TRUE(scene->popUp("tuto1_pop"));
    Tuto1Pop& tuto = *scene->popUp<Tuto1Pop>("tuto1_pop");
    EXPECT_EQ(tuto.stat, PopUp::STAT_OPENING);
    EXPECT_EQ(tuto.helpFlg, 0);
    EXPECT_EQ(pop.stat, PopUp::STAT_OPENED);  // the result stays open beneath the card
    DisplayObject& btn = *tuto.child("close_btn");
    pressOn(btn);  // the card is still fading in
    EXPECT_EQ(tuto.stat, PopUp::STAT_OPENING);
    // The early press already used two frames, so the card has had 16 by now and takes the next
    // press.
    frames(14);
    const size_t s = mark();
    pressOn(btn);
    EXPECT_EQ(soundsSince(s), (std::vector<std::string>{"SE_POP_CLOSE", "SE_CLICK"}));
    EXPECT_EQ(m().state().tutoFlg, 1);
    EXPECT_EQ(pop.stat, PopUp::STAT_CLOSING);
    // Closing the card must not commit again; the points are as the first tap left them.
    EXPECT_EQ(m().state().gaugePoint, (Points{100, 0}));
    EXPECT_EQ(pageNo(), 0);
    // pressOn ticked two frames, so these bring the count to 13 and the page must still be the
    // first; the next tick is the 14th.
    frames(11);  // 14 frames from the press, a frame before its release: then one advance

    EXPECT_EQ(pageNo(), 0);
    frames(1);
    EXPECT_EQ(pop.stat, PopUp::STAT_CLOSED);
    EXPECT_EQ(pageNo(), 1);
    // Both the card and the result have been closing, and each could ask for an advance. The extra
    // frames would reveal a second one.
    frames(30);
    EXPECT_EQ(pageNo(), 1);

    // Later results open no card: the tap closes the result, whose end advances.
    restoreWith(m(), [&](GameState& state) { state.gaugeAddPoint = {-20, 0}; });
    // Entering the section again starts it from its first page, so page 1 below stands for one new
    // advance. The points go from 100 to 80 with the forecast of -20.
    enter(COMMIT_SECTION);
    ASSERT_GT(framesUntilCloseButton(pop), 0);
    tap(*pop.close_btn);
    EXPECT_EQ(m().state().gaugePoint, (Points{80, 0}));
    EXPECT_EQ(pop.stat, PopUp::STAT_CLOSING);
    EXPECT_EQ(tuto.stat, PopUp::STAT_CLOSED);
    frames(14);
    EXPECT_EQ(pageNo(), 1);
}

TEST_F(Gauge, ChangeEffectPlaysItsSoundsOnTheirFramesThenTheResultOpensWithBothGauges) {
    restoreWith(m(), [&](GameState& state) {
        state.tutoFlg = 1;
        state.gaugeModeStat = Main::CHARA_NO_KANO;
        state.gaugePoint = {40, 1};
        state.gaugeAddPoint = {5, 7};
    });
    enter(EFFECT_SECTION);
    ASSERT_TRUE(scene->popUp("gaugeEff_pop"));
    GaugeEffPop& pop = *scene->popUp<GaugeEffPop>("gaugeEff_pop");
    // The result has to wait for the effect: it is still closed here and opens from the effect's
    // timeline.
    EXPECT_EQ(scene->popUp("gauge_pop")->stat, PopUp::STAT_CLOSED);
    // The effect clip holds two copies of the gauge, and both must be set to the points before the
    // change.
    for (const char* copy : {"_in/gauge", "eff_mc/gauge"}) {
        auto* g = dynamic_cast<Container*>(pop.find(copy));
        ASSERT_TRUE(g) << copy;
        EXPECT_DOUBLE_EQ(g->child("_in1")->height(), 72) << copy;  // 40 of 100 on a 180-point bar
        EXPECT_FALSE(g->child("text1_mc")->visible()) << copy;
    }
    std::vector<std::pair<int, std::string>> heard;
    for (int tick = 1; tick <= 215; ++tick) {
        const size_t s = mark();
        frames(1);
        // The frame is read after the tick, so each sound is paired with the frame the clip has
        // just reached. Five ticks or more pass after the last expected sound, which would catch
        // an extra one.
        for (auto& id : soundsSince(s)) heard.emplace_back(pop.currentFrame(), id);
    }
    const std::vector<std::pair<int, std::string>> expected = {
        {20, "SE_GAUGE_EFF1"},  {62, "SE_GAUGE_EFF1"},  {102, "SE_GAUGE_EFF1"},
        {114, "SE_GAUGE_EFF2"}, {144, "SE_GAUGE_EFF1"}, {210, "SE_KAIHI"}};
    // The closing SE_KAIHI is the sound GaugePop makes in _open(), so this list also fixes when
    // the result opens.
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(pop.currentFrame(), GaugeEffPop::FRAME_END);
    EXPECT_FALSE(pop.isPlaying());
    EXPECT_EQ(pop.stat, PopUp::STAT_CLOSING);
    // The effect itself moves the state from one gauge to two, and the result opened after it
    // takes over the new mode.
    EXPECT_EQ(m().state().gaugeModeStat, Main::CHARA_NO_GAL);
    EXPECT_EQ(scene->popUp<GaugePop>("gauge_pop")->_mode, Main::CHARA_NO_GAL);
    EXPECT_TRUE(scene->popUp<GaugePop>("gauge_pop")->_in->child("gal_board")->visible());
}

TEST_F(Gauge, GalForecastIsCommittedUnshownInModeOneAndTheHelpCardNeverAdvances) {
    restoreWith(m(), [&](GameState& state) {
        state.tutoFlg = 1;
        state.gaugeModeStat = Main::CHARA_NO_KANO;
        state.gaugePoint = {50, 10};
        state.gaugeAddPoint = {0, 6};
    });
    enter(COMMIT_SECTION);
    ASSERT_GT(framesUntilCloseButton(*scene->popUp<GaugePop>("gauge_pop")), 0);
    EXPECT_FALSE(scene->popUp<GaugePop>("gauge_pop")->_in->child("gal_board")->visible());
    EXPECT_EQ(textOf(*scene->popUp<GaugePop>("gauge_pop")->_in, "point2/_in/point_text"), "");
    tap(*scene->popUp<GaugePop>("gauge_pop")->close_btn);
    // The second character's points go from 10 to 16 although neither board nor label showed it:
    // the mode limits what is displayed, not what is committed.
    EXPECT_EQ(m().state().gaugePoint, (Points{50, 16}));
    frames(14);
    ASSERT_EQ(pageNo(), 1);
    // Opened with 1 the card is in help mode (helpFlg 1), whereas the commit path gave 0. Its
    // close makes the same sounds but must leave the page alone.
    scene->openTuto1Pop(1);
    Tuto1Pop& tuto = *scene->popUp<Tuto1Pop>("tuto1_pop");
    EXPECT_EQ(tuto.helpFlg, 1);
    frames(14);
    const size_t s = mark();
    pressOn(*tuto.child("close_btn"));
    EXPECT_EQ(soundsSince(s), (std::vector<std::string>{"SE_POP_CLOSE", "SE_CLICK"}));
    EXPECT_EQ(tuto.stat, PopUp::STAT_CLOSING);
    // Well beyond the 14 frames after which a closing result advances, so a late advance would be
    // seen.
    frames(30);
    EXPECT_EQ(pageNo(), 1);
    EXPECT_EQ(m().state().tutoFlg, 1);
}

TEST(GaugeLibrary, EveryChildTheGaugePopupsUse) {
    TempDir dir;
    Game g(dir.path() / "data");
    // One list serves both contents symbols, so the variant without ads must also have ad_dummy,
    // waku3 and logo.
    const std::vector<std::string> contents = {"gauge", "kano_board/per_text", "gal_board/per_text",
                                               "point1/_in/point_text", "point2/_in/point_text",
                                               "ad_dummy", "waku3", "logo"};
    const std::vector<AssetNeed> needs = {
        {"GaugePop", {"_in", "close_btn"}, {}, 2},
        {"GaugePopIn", contents, {}, GaugePop::CONTENTS_REST_FRAME},
        {"GaugePopInNoAd", contents, {}, GaugePop::CONTENTS_REST_FRAME},
        {"GaugeEffPop", {"_in/gauge/_in1", "_in/gauge/text1_mc", "eff_mc/gauge/_in1", "eff_mc/gauge/text1_mc"}, {},
         GaugeEffPop::FRAME_END},
        {"Tuto1Pop", {"close_btn", "gauge1"}, {}, 1},
    };
    // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
    // entries that check() reported.
    EXPECT_EQ(g.m().runtime().assets().check(needs), std::vector<std::string>{});
}

}  // namespace
}  // namespace tavro::test
