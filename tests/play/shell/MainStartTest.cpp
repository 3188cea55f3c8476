// The game started headless as it starts for a player: the launch behind the start-up curtain,
// the visible-area metrics, scene switches that overlap, the data reset, the bounded start
// check, and suspend and resume around the 900 s limit.
#include "support/MainFixture.h"

#include "ads/InterAdMC.h"
#include "ads/Zengamen.h"
#include "common/AdZengamen.h"
#include "display/Stage.h"
#include "assets/AssetLibrary.h"
#include "services/RecordStore.h"
#include "shell/StoredValues.h"
#include "shell/SeMaster.h"
#include "time/Clock.h"
#include "support/SceneOf.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

using Type = InputEvent::Type;

// Holds just the directory. The tests launch into a data folder inside it, which the first launch
// has to create; tests that start several games in a loop or in blocks take a TempDir for each, so
// that no record carries over.
class MainStart : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(MainStart, FirstLaunchCreatesTheRecordAndOpensTheTitleBehindTheStartUpCurtain) {
    Game g(dir.path() / "data");
    Main& m = g.m();
    ASSERT_TRUE(m.loadingMC());
    // The launch uses the FRAME_KIDOU closing, as does the return after a long absence; a move
    // from the title to the game uses FRAME_OUT.
    EXPECT_EQ(m.loadingMC()->currentLabel(), "FRAME_KIDOU");
    EXPECT_EQ(m.state().chapterNo, 0);
    EXPECT_EQ(m.state().sectionNo, -1);
    EXPECT_EQ(m.state().gaugePoint, (std::array<int, 2>{50, 1}));
    EXPECT_EQ(m.state().sequenceNo, 0);
    g.rt->services().store().sync();  // the writer has the start-up's record on disk
    {
        // A second store reads the files themselves, because g.record() would also show values
        // that are still in memory only.
        RecordStore onDisk(dir.path() / "data");
        EXPECT_EQ(onDisk.open("tavro").get("initFlg"), 1);
        EXPECT_EQ(onDisk.open("tavro").get("sequenceArray").size(), 275u);
    }

    // The curtain reaches frame 21 on the 9th frame; the start check counts frames 10 to 14.
    g.frames(9);
    ASSERT_TRUE(m.titleScene());
    EXPECT_TRUE(m.loadingMC()->switched);
    // Frames 10 to 13 leave the start check one short of its five, so the title is built but not
    // started. Frame 14 completes it.
    g.frames(4);
    EXPECT_EQ(titleSceneOf(m)->moviePlayFlg, 0);
    EXPECT_EQ(m.fpsOkFlg(), 0);
    g.frames(1);
    EXPECT_EQ(g.counts.titlesStarted, 1);
    EXPECT_EQ(m.fpsOkFlg(), 1);
    EXPECT_EQ(m.houchiFrame(), 0) << "nothing of the frame loop runs before the first start";
    EXPECT_EQ(m.bgmMaster()->mainSoundFlg, TitleScene::TITLE_MUSIC);
    // The idle count shows that the frame loop has begun: still 0 on frame 14, where the start
    // happens, and 1 on frame 15.
    g.frames(1);
    EXPECT_EQ(m.houchiFrame(), 1);

    // First title start ever: the push step runs instead of the full-screen ad.
    EXPECT_EQ(g.record().get("pushFlg"), 1);
    EXPECT_EQ(m.infoDialogFlg(), 2);
    EXPECT_EQ(m.ad_zengamen()->adZengamen->StartFlg, 0);

    // With the 15 frames run so far this makes 34 from the launch to the end of the curtain.
    g.frames(19);
    EXPECT_FALSE(m.loadingMC()) << "the curtain hands itself back on its frame 43";
    EXPECT_EQ(g.countOnStage("curtain"), 0);
    EXPECT_EQ(g.countOnStage("title"), 1);
}

// The 640x960 design is widened or heightened to the screen's shape, and the origin is half the
// surplus, negative. For 1080x1920 the height is 640 * 1920 / 1080 = 1137.8, cut to 1137, and stdY
// is (960 - 1137) / 2 = -88.5, cut to -88. The origin is taken from the size already cut. Desktop
// systems keep 640x960 whatever their screen.
TEST_F(MainStart, VisibleAreaFollowsTheScreenExceptOnDesktops) {
    struct Row {
        const char* screen;
        const char* os;
        int width, height, stdX, stdY;
    } rows[] = {
        {"640x960", "iOS", 640, 960, 0, 0},         {"1536x2048", "iOS", 720, 960, -40, 0},
        {"1080x1920", "Android", 640, 1137, 0, -88}, {"1125x2436", "iOS", 640, 1385, 0, -212},
        {"1536x2048", "Windows", 640, 960, 0, 0},   {"1920x1080", "Linux", 640, 960, 0, 0},
        {"2048x2732", "iOS", 719, 960, -39, 0},  // 719.6 and -39.5, both cut toward zero
    };
    for (const Row& r : rows) {
        TempDir data;
        Device d;
        d.screen = r.screen;
        d.os = r.os;
        d.manufacturer = std::string(r.os) == "iOS" ? "Apple iOS" : "Maker";
        Game g(data.path(), d);
        SCOPED_TRACE(std::string(r.screen) + " " + r.os);
        EXPECT_EQ(g.m().displayWidth(), r.width);
        EXPECT_EQ(g.m().displayHeight(), r.height);
        EXPECT_EQ(g.m().stdX(), r.stdX);
        EXPECT_EQ(g.m().stdY(), r.stdY);
    }
}

TEST_F(MainStart, TitleMenuStartsAGameAndTheGameBuildsInFourPolls) {
    Game g(dir.path() / "data");
    g.settle();
    Main& m = g.m();
    // A first launch: once the opening movie has built the menu, the reset button starts a new game.
    for (int i = 0; i < 400 && titleSceneOf(m)->moviePlayFlg != TitleScene::MOVIE_MENU_LIVE; ++i) g.frames(1);
    DisplayObject* start = titleSceneOf(m)->child("reset_btn");
    ASSERT_TRUE(start);
    // The button is found through its bounds on the stage, so the test does not depend on where
    // the layout puts it. The release lies 2 points from the press, well within the 30 that isTap
    // allows.
    const Rect b = start->stageBounds();
    g.press(b.x + 10, b.y + 10);
    g.frames(1);
    g.release(b.x + 12, b.y + 10);
    g.frames(1);
    ASSERT_TRUE(m.loadingMC());
    EXPECT_EQ(m.loadingMC()->currentLabel(), "FRAME_OUT");
    // The state changes at the tap, while the record follows only when the scene is built behind
    // the closed curtain.
    EXPECT_EQ(m.state().gameStartFlg, 1);
    while (!m.loadingMC()->switched) g.frames(1);
    EXPECT_EQ(g.record().get("gameStartFlg"), 1) << "written when the game scene is built";
    g.frames(4);
    EXPECT_FALSE(gameSceneOf(m)->hasStarted())
        << "the build completes at the 4th poll; the start comes on the 5th frame";
    g.frames(1);
    EXPECT_TRUE(gameSceneOf(m)->hasStarted());
    EXPECT_TRUE(gameSceneOf(m)->_init()) << "built in its stages";
    g.settle();
    EXPECT_EQ(m.sceneName(), "game");
    EXPECT_EQ(g.countOnStage("title"), 0);
    // The list covers the whole run since the launch, so it also shows that no other sound was
    // started on the way.
    EXPECT_EQ(m.soundsStarted(), std::vector<std::string>{"SE_SELECT"}) << "a new game starts with the selecting sound";
}

TEST_F(MainStart, OverlappingRequestsEndOnTheLastOneBuiltAndStartedOnce) {
    {
        SCOPED_TRACE("asked again while the curtain closes");
        TempDir data;
        Game g(data.path());
        g.settle();
        g.m().moveScene(Main::SCENE_GAME);
        // Five frames are not enough for the curtain to close, so the game has been asked for but
        // not built. The later requests replace it, hence gamesBuilt 0; the two titles are the one
        // of the launch and the one asked for last.
        g.frames(5);
        g.m().moveScene(Main::SCENE_TITLE);
        g.m().moveScene(Main::SCENE_GAME2);
        g.m().moveScene(Main::SCENE_TITLE);
        g.settle();
        EXPECT_EQ(g.m().sceneName(), "title");
        EXPECT_EQ(g.counts.gamesBuilt, 0);
        EXPECT_EQ(g.counts.titlesBuilt, 2);
        EXPECT_EQ(g.counts.titlesStarted, 2);
        EXPECT_EQ(g.countOnStage("curtain"), 0);
    }
    {
        SCOPED_TRACE("asked again after the switch");
        TempDir data;
        Game g(data.path());
        g.settle();
        g.m().moveScene(Main::SCENE_GAME);
        while (!g.m().loadingMC()->switched) g.frames(1);
        // Here the switch has already happened and the game exists, so it counts as built and has
        // to be taken down again. Checking the stage as well as the counters catches a scene that
        // was replaced but left on display.
        g.m().moveScene(Main::SCENE_GAME2);
        g.m().moveScene(Main::SCENE_TITLE);
        g.settle();
        EXPECT_EQ(g.m().sceneName(), "title");
        EXPECT_EQ(g.counts.gamesBuilt, 1);
        EXPECT_EQ(g.counts.titlesBuilt, 2);
        EXPECT_EQ(g.counts.titlesStarted, 2);
        EXPECT_EQ(g.countOnStage("title"), 1);
        EXPECT_EQ(g.countOnStage("game"), 0);
        EXPECT_EQ(g.countOnStage("curtain"), 0);
    }
}

TEST_F(MainStart, DataResetAskingForTheTitleTwiceEndsOnOneFreshTitle) {
    Game g(dir.path() / "data");
    g.settle();
    Main& m = g.m();
    // Gives the record values that differ from a fresh one, so that the reset has something to
    // undo: a sound setting, a visited section, a cleared ending and a sequence number.
    m.bgmMaster()->soundNgBGM = 1;
    m.bgmMaster()->soundSet();
    restoreWith(m, [&](GameState& state) { state.secInFlgArray[3] = 1; });
    m.saveEndClear(2);
    restoreWith(m, [&](GameState& state) { state.sequenceNo = 7; });
    m.saveSequenceNo();

    // The reset confirmation's handler: reset, one request, then the title's own restart.
    titleSceneOf(m)->resetGameData();
    m.moveScene(Main::SCENE_TITLE);
    // The second request comes before a frame has run. Both must end in one switch, which is why
    // titlesBuilt is 2 below: the launch's title and one fresh one.
    titleSceneOf(m)->_restart();
    EXPECT_EQ(g.record().get("soundNgBGM"), 1) << "written back at once after the reset";
    // Read before frames run, because the next title start writes pushFlg again, as the check
    // after settle shows.
    EXPECT_FALSE(g.record().has("pushFlg"));
    EXPECT_EQ(g.record().get("sequenceNo"), 0);
    EXPECT_EQ(g.record().get("endClearFlg")[2], 0);
    g.settle();

    EXPECT_EQ(m.sceneName(), "title");
    EXPECT_EQ(g.counts.titlesBuilt, 2);
    EXPECT_EQ(g.counts.titlesStarted, 2);
    EXPECT_EQ(g.countOnStage("title"), 1);
    EXPECT_EQ(g.countOnStage("curtain"), 0);
    EXPECT_EQ(g.record().get("pushFlg"), 1) << "the push step runs again at the next title start";
    EXPECT_EQ(m.state().secInFlgArray[3], 0);
    EXPECT_EQ(m.state().sequenceNo, 0);
    EXPECT_EQ(m.state().textSpeed, 2);
}

// A plain frame takes about 36 ms at 28 a second, so the rows give frames of about 36, 61 and 96
// ms. The first passes the check at once; the slow ones must wait until FPS_WAIT_BOUND_MS has
// passed and then start all the same.
TEST_F(MainStart, StartCheckWaitsForFastFramesButNotForever) {
    struct Row {
        double extraSeconds;  // added to every frame
        bool startsOnFifthFrame;
    } rows[] = {{0.0, true}, {0.025, false}, {0.06, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.extraSeconds);
        TempDir data;
        Game g(data.path());
        Main& m = g.m();
        int frame = 0;
        int64_t switchedAt = -1, startedAt = -1;
        // The cap of 200 frames turns a start that does not come into a failed assert instead of
        // an endless loop.
        while (g.counts.titlesStarted == 0 && frame < 200) {
            g.rt->sleep(r.extraSeconds);
            g.frames(1);
            ++frame;
            // Taken once, at the end of the first frame on which the title scene exists; the wait
            // is measured from there.
            if (switchedAt < 0 && m.titleScene()) switchedAt = g.rt->clock().millis();
        }
        startedAt = g.rt->clock().millis();
        ASSERT_EQ(g.counts.titlesStarted, 1);
        if (r.startsOnFifthFrame) {
            EXPECT_EQ(frame, 14);
        } else {
            EXPECT_GT(frame, 14);
            EXPECT_GE(startedAt - switchedAt, Main::FPS_WAIT_BOUND_MS);
            // The slack of 200 ms covers two of the slowest frames, as the bound can be noticed
            // only when a frame runs.
            EXPECT_LT(startedAt - switchedAt, Main::FPS_WAIT_BOUND_MS + 200);
        }
    }
}

// The scene starts behind the closed curtain; its banner (the game's footer) starts only when the
// curtain has opened and handed itself back on its last frame.
TEST_F(MainStart, TheGameStartsItsFooterWhenTheCurtainHasOpened) {
    Game g(dir.path() / "data");
    g.settle();
    Main& m = g.m();
    restoreWith(m, [&](GameState& state) { state.gameStartFlg = 1; });
    m.moveScene(Main::SCENE_GAME);
    while (!(m.gameScene() && gameSceneOf(m)->hasStarted())) g.frames(1);
    ASSERT_TRUE(m.loadingMC());
    EXPECT_EQ(m.ad_fotter()->StartFlg(), 0) << "not at the scene's start";
    int lastFrame = 0;
    while (m.loadingMC()) {
        // Read before the frame is run. On the frame that reaches FRAME_DONE the curtain is gone
        // afterwards, so the last number seen is one less.
        lastFrame = m.loadingMC()->currentFrame();
        EXPECT_EQ(m.ad_fotter()->StartFlg(), 0) << "curtain frame " << lastFrame;
        g.frames(1);
    }
    EXPECT_EQ(lastFrame, LoadingMC::FRAME_DONE - 1);
    EXPECT_EQ(m.ad_fotter()->StartFlg(), 1) << "the frame the curtain reached its end";
}

TEST(ShellLibrary, CurtainAndScenesHaveWhatTheShellAsksOfThem) {
    auto lib = AssetLibrary::load(TAVRO_ASSET_DIR);
    // check returns the list of what it did not find, so comparing it with an empty list prints
    // the names on a failure. An entry gives the clip, its children, its labels and its frame
    // count.
    EXPECT_EQ(lib->check({{"LoadingMC", {}, {"FRAME_OUT", "FRAME_KIDOU", "FRAME_IN"}, LoadingMC::FRAME_DONE},
                          {"TitleScene", {"start_btn"}, {}, 1},
                          {"GameScene", {}, {}, 1},
                          {"JishaH", {}, {}, 0},
                          {"JishaC", {}, {}, 0},
                          {"JishaM", {}, {}, 0}}),
              std::vector<std::string>{});
    // The switch runs on frame 21 and the curtain rests on 22: both closings end there, and the
    // opening lies between 22 and the last frame.
    const auto curtain = lib->clipDef("LoadingMC");
    // A clip made straight from the library, with no Game around it, is enough to ask for the
    // frames of the labels.
    Clip probe(lib->clipInit("LoadingMC"));
    for (const char* closing : {"FRAME_OUT", "FRAME_KIDOU"}) {
        EXPECT_GE(probe.frameOfLabel(closing), LoadingMC::FRAME_SHOW) << closing;
        // A closing that began after FRAME_SWITCH would run past the frame that changes the scene.
        EXPECT_LE(probe.frameOfLabel(closing), LoadingMC::FRAME_SWITCH) << closing;
    }
    EXPECT_GT(probe.frameOfLabel("FRAME_IN"), LoadingMC::FRAME_CLOSED);
    EXPECT_LE(probe.frameOfLabel("FRAME_IN"), LoadingMC::FRAME_DONE);
    EXPECT_EQ(curtain->totalFrames, LoadingMC::FRAME_DONE);
}

// Adds the steps for leaving and coming back. An absence is measured from lastAppData in the
// record, in whole seconds, so the helpers work from that value and not from a time they noted
// themselves.
class Suspend : public MainStart {
protected:
    // Lands the clocks just after the whole second `target`, so the absence is exact.
    static void sleepUntilUnix(Game& g, int64_t target) {
        const Clock& c = g.rt->clock();
        const int64_t start = c.unixSeconds() - c.millis() / 1000;
        // start is the Unix second at which millis was 0. With 1000 s and 5300 ms, start is 995;
        // for target 1010 the sleep is 15 * 1000 - 5300 + 1 = 9701 ms, which ends at 15001 ms. The
        // extra millisecond keeps rounding from landing just short of the second.
        const int64_t ms = (target - start) * 1000 - c.millis() + 1;
        g.rt->sleep(double(ms) / 1000.0);
    }
    // Into the game, then away.
    static void suspendInTheGame(Game& g) {
        g.settle();
        restoreWith(g.m(), [&](GameState& state) { state.gameStartFlg = 1; });
        g.m().moveScene(Main::SCENE_GAME);
        g.settle();
        // The frame after the event lets Main handle it, and with that lastAppData is in the
        // record when this returns.
        g.lifecycle(Type::Deactivate);
        g.frames(1);
    }
    // Into the game, then away for `seconds`, then back.
    static void awayFromTheGame(Game& g, int64_t seconds) {
        suspendInTheGame(g);
        // Reading the recorded second makes the absence exact: taken from the clock after the
        // frame, it could already be the next second.
        const int64_t left = StoredValues::intOr(g.record().get("lastAppData"), 0);
        sleepUntilUnix(g, left + seconds);
        g.lifecycle(Type::Activate);
        g.frames(1);
    }
};

TEST_F(Suspend, AwayIsSilentAndFrozen) {
    Game g(dir.path() / "data");
    g.settle();
    Main& m = g.m();
    g.frames(3);
    ASSERT_NE(m.bgmMaster()->mainChannel, 0);
    g.lifecycle(Type::Deactivate);
    g.frames(1);
    EXPECT_EQ(m.chudanFlg(), 1);
    EXPECT_EQ(g.rt->stage().frameRate(), 0);
    EXPECT_EQ(m.bgmMaster()->mainChannel, 0);
    EXPECT_TRUE(g.record().has("lastAppData"));
    const int idle = m.houchiFrame();
    // The stage's rate is 0 while away, so these calls must leave the idle count where it was.
    g.frames(30);
    EXPECT_EQ(m.houchiFrame(), idle) << "no frame loop while away";
    g.lifecycle(Type::Activate);
    g.frames(2);
    EXPECT_EQ(m.chudanFlg(), 0);
    EXPECT_EQ(g.rt->stage().frameRate(), 28);
    EXPECT_NE(m.bgmMaster()->mainChannel, 0);
    EXPECT_GT(m.houchiFrame(), idle);
}

TEST_F(Suspend, TheTimeAwayIsWrittenToDiskOnlyByTheNextFlush) {
    const auto dataDir = dir.path() / "data";
    Game g(dataDir);
    g.settle();
    auto onDisk = [&] {
        g.rt->services().store().sync();  // what was flushed has reached the disk
        // A new store for each call, so that the value comes from the files and not from what an
        // earlier store had read.
        RecordStore store(dataDir);
        return store.open("tavro").get("lastAppData");
    };
    ASSERT_TRUE(onDisk().is_null());
    const int64_t now = g.rt->clock().unixSeconds();
    g.lifecycle(Type::Deactivate);
    g.frames(1);
    EXPECT_EQ(g.record().get("lastAppData"), now) << "whole seconds, in memory at once";
    EXPECT_TRUE(onDisk().is_null()) << "the suspend flushes nothing of its own after it";
    g.lifecycle(Type::Activate);  // the sound settings flush the main record
    g.frames(1);
    EXPECT_EQ(onDisk(), now);
}

// The difference is negative and stays below 900, so play resumes. Treating it by its size alone
// would make an hour of it and send the player to the title.
TEST_F(Suspend, AClockSetBackwardsIsAShortAbsence) {
    Game g(dir.path() / "data");
    suspendInTheGame(g);
    // Back before the clock went back by an hour: the time away is -3600 s.
    g.record().set("lastAppData", g.rt->clock().unixSeconds() + 3600);
    g.lifecycle(Type::Activate);
    g.frames(1);
    EXPECT_FALSE(g.m().loadingMC());
    EXPECT_EQ(g.m().sceneName(), "game");
    EXPECT_EQ(g.m().infoDialogFlg(), 2);
}

// One second below the limit: the same scene goes on, no curtain appears, and titlesBuilt stays at
// the launch's 1.
TEST_F(Suspend, ReturnAfter899SecondsResumesThePlay) {
    Game g(dir.path() / "data");
    awayFromTheGame(g, 899);
    Main& m = g.m();
    EXPECT_FALSE(m.loadingMC());
    EXPECT_EQ(m.sceneName(), "game");
    EXPECT_EQ(g.counts.titlesBuilt, 1);
    EXPECT_EQ(m.infoDialogFlg(), 2);
    EXPECT_EQ(m.interAdMC()->dispFlg, 0) << "ads are down: no interstitial to show";
}

// The limit itself already counts as long. infoDialogFlg goes back to 0 on the return and reaches
// 2 again with the new title start, whereas after 899 seconds it stays at 2.
TEST_F(Suspend, ReturnAfter900SecondsGoesBackToTheTitleThroughTheStartUpCurtain) {
    Game g(dir.path() / "data");
    awayFromTheGame(g, 900);
    Main& m = g.m();
    ASSERT_TRUE(m.loadingMC());
    EXPECT_EQ(m.loadingMC()->currentLabel(), "FRAME_KIDOU");
    EXPECT_EQ(m.infoDialogFlg(), 0);
    g.settle();
    EXPECT_EQ(m.sceneName(), "title");
    EXPECT_EQ(g.counts.titlesBuilt, 2);
    EXPECT_EQ(g.countOnStage("game"), 0);
    EXPECT_EQ(m.infoDialogFlg(), 2) << "counted again from 0: this title start opens the full-screen ad";
}

}  // namespace
}  // namespace tavro::test
