/*
 * Runs input scripts against a real headless Runtime and checks what the stage, timers, clock and
 * life cycle see. A script is parsed and handed to a ScriptDriver, which plays the events of a
 * frame before that frame's tick and then steps the runtime. Time is simulated at 28 frames a
 * second, so the expected times follow from frame counts and not from how fast the tests run. The
 * runtime, its stage and its clock carry over between runs within a test until SetUp() is called
 * again.
 */
#include "runtime/ScriptDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "display/Shape.h"
#include "display/Stage.h"
#include "runtime/Runtime.h"
#include "services/Services.h"
#include "time/Clock.h"
#include "time/TimerService.h"

namespace tavro {
namespace {

// A headless runtime with a stage of one panel holding one button.
class ScriptDriverTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's data folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tavro-driver-" + std::to_string(::getpid()));
    std::unique_ptr<Runtime> rt;
    // These point into the tree held by the runtime's stage, so they are good only until rt is
    // reset; SetUp() sets them anew.
    Container* panel = nullptr;
    Container* button = nullptr;
    struct Touch {
        TouchType type;
        // Ticks completed when the touch arrived. As events come before the tick, a touch in frame
        // 5 reads 4.
        uint64_t ticksBefore;
        Point at;
    };
    // SetUp() does not empty this list, so a test that calls it again would still find the touches
    // of the earlier runtime here.
    std::vector<Touch> touches;
    std::vector<TouchListenerHandle> listening;

    void SetUp() override {
        rt.reset();  // one game per data folder: a case's runtime goes before the next one's
        std::filesystem::create_directories(dir);
        Runtime::Config config;
        config.headless = true;
        config.assetDir = TAVRO_ASSET_DIR;
        config.dataDir = dir / "data";
        rt = std::make_unique<Runtime>(std::move(config));
        panel = static_cast<Container*>(rt->stage().addChild(std::make_shared<Container>()));
        panel->setName("panel");
        panel->setPosition(100, 200);
        button = static_cast<Container*>(panel->addChild(std::make_shared<Container>()));
        button->setName("button");
        ShapeOp op;
        // With the panel at (100, 200) and the button at its origin, this rectangle covers x 100
        // to 200 and y 200 to 250 on the stage. The points in the tests below rely on that.
        op.rect = {0, 0, 100, 50};
        op.color = Color::rgb(0x3366CC);
        button->addChild(std::make_shared<Shape>(std::vector<ShapeOp>{op}));
        for (TouchType t : {TouchType::Press, TouchType::Release})
            listening.push_back(button->addTouchListener(
                t, [this](TouchEvent& e) { touches.push_back({e.type, rt->stage().tickCount(), e.stage}); }));
    }
    void TearDown() override {
        rt.reset();
        std::filesystem::remove_all(dir);
    }
    // Each call makes a new driver on the same runtime, so a second run in a test goes on from the
    // frame the first one reached.
    RunResult run(const std::string& script, std::optional<uint64_t> frames = std::nullopt) {
        return ScriptDriver(*rt, InputScript::parse(script)).run(frames);
    }
};

TEST_F(ScriptDriverTest, TapOnAPathPressesItsCentreBeforeTheTickAndReleasesAFrameLater) {
    RunResult r = run("5 tap panel/button\n");
    EXPECT_EQ(r.status, kExitOk) << r.message;
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].type, TouchType::Press);
    EXPECT_EQ(touches[0].ticksBefore, 4u);
    // The centre of the button on the stage: 100 + 100 / 2 = 150 and 200 + 50 / 2 = 225.
    EXPECT_DOUBLE_EQ(touches[0].at.x, 150);
    EXPECT_DOUBLE_EQ(touches[0].at.y, 225);
    EXPECT_EQ(touches[1].type, TouchType::Release);
    EXPECT_EQ(touches[1].ticksBefore, 5u);
    EXPECT_EQ(rt->frame(), 6u);  // the script ends with the release's frame
}

TEST_F(ScriptDriverTest, TapOnAPointReachesWhatIsThere) {
    // Frame 3 holds both the release of the first tap and the press of the second, which lies
    // outside the button.
    run("2 tap 120 210\n3 tap 20 20\n");
    ASSERT_EQ(touches.size(), 2u);  // the second tap hit nothing but the stage
    EXPECT_EQ(touches[0].ticksBefore, 1u);
    EXPECT_EQ(touches[1].ticksBefore, 2u);
}

TEST_F(ScriptDriverTest, BadTapPathStopsTheRunNamingThePath) {
    struct Case {
        const char* script;
        bool hidePanel;
        const char* path;
    } cases[] = {
        {"1 press 0 0\n3 tap panel/nothing\n9 quit\n", false, "panel/nothing"},
        {"3 tap panel/button\n", true, "panel/button"},  // hidden through its parent
        {"3 tap panel\n", true, "panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The previous case has moved the runtime on and may have hidden the panel, so each case
        // starts from a new one.
        SetUp();
        panel->setVisible(!c.hidePanel);
        RunResult r = run(c.script);
        EXPECT_EQ(r.status, kExitBadPath);
        EXPECT_NE(r.message.find(std::string("'") + c.path + "'"), std::string::npos) << r.message;
        // The path is looked up when its frame comes, and the failure stops frame 3 before it
        // counts. The two frames before it have run.
        EXPECT_EQ(rt->frame(), 2u);
    }
}

TEST_F(ScriptDriverTest, RunEndsAtQuitAtTheFrameLimitOrAtTheScriptsEnd) {
    // Quit takes effect before the tick of its own frame, so frame 4 is not counted and the tap in
    // frame 8 is not played.
    EXPECT_EQ(run("4 quit\n8 tap 1 1\n").status, kExitOk);
    EXPECT_EQ(rt->frame(), 3u);
    EXPECT_EQ(rt->stage().tickCount(), 3u);

    SetUp();
    run("", 10);
    EXPECT_EQ(rt->frame(), 10u);

    SetUp();
    run("7 activate\n", 3);  // the limit wins over the script
    EXPECT_EQ(rt->frame(), 3u);

    SetUp();
    run("2 activate\n", 5);  // and the script does not cut the limit short
    EXPECT_EQ(rt->frame(), 5u);
}

TEST_F(ScriptDriverTest, ScriptedDumpsAreWrittenAtTheirFrame) {
    auto tree = (dir / "tree.txt").string(), state = (dir / "state.json").string(), shot = (dir / "s.png").string();
    RunResult r = run("3 dump-tree " + tree + "\n3 dump-state " + state + "\n3 screenshot " + shot + "\n");
    ASSERT_EQ(r.status, kExitOk) << r.message;
    std::ifstream in(state);
    nlohmann::json s = nlohmann::json::parse(in);
    EXPECT_EQ(s["frame"], 2);  // frame 3's events come before its tick
    std::ifstream t(tree);
    std::string first;
    std::getline(t, first);
    EXPECT_EQ(first.rfind("- Stage", 0), 0u) << first;
    std::ifstream png(shot, std::ios::binary);
    // Zeroed so that a missing or short file fails the comparison below instead of leaving the
    // bytes undefined.
    char sig[8] = {};
    png.read(sig, 8);
    // A PNG file starts with one non-text byte followed by the letters "PNG", hence the offset of
    // 1.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");

    SetUp();
    // The folder "missing" is not created, so the dump can't be written. That ends the run with
    // kExitFailure and names the script line, unlike a bad tap path, which has its own status.
    r = run("2 dump-tree " + (dir / "missing" / "t.txt").string() + "\n");
    EXPECT_EQ(r.status, kExitFailure);
    EXPECT_NE(r.message.find("line 1"), std::string::npos);
}

TEST_F(ScriptDriverTest, TimersRunOnTheSimulatedClock) {
    int fired = 0;
    rt->timers().start(1000, 1, [&] { ++fired; });
    run("", 27);
    EXPECT_EQ(fired, 0);
    // The limit is compared with the runtime's own frame number, so this runs just one more frame
    // after the 27 above. Were it counted per run, the clock would read nearly two seconds at the
    // end.
    run("", 28);  // 28 frames at 28 a second make one second
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(rt->clock().millis(), 1000);
}

TEST_F(ScriptDriverTest, SleepMovesBothClocksAndDueTimersFireOnce) {
    int fired = 0;
    // A count of 0 repeats without end. An hour spans 720 periods of five seconds, yet the timer
    // must fire once after the jump and not make up for the missed ones.
    rt->timers().start(5000, 0, [&] { ++fired; });
    int64_t unix0 = rt->clock().unixSeconds();
    run("2 sleep 3600\n", 2);
    EXPECT_EQ(fired, 1);
    // Two frames at 28 a second are 71.4 ms, read as 71, on top of the hour slept.
    EXPECT_EQ(rt->clock().millis(), 3'600'000 + 71);
    EXPECT_EQ(rt->clock().unixSeconds(), unix0 + 3600);
}

TEST_F(ScriptDriverTest, StoppedFrameRateCountsFramesAndRunsTimersWithoutTicks) {
    int fired = 0;
    rt->timers().start(100, 0, [&] { ++fired; });
    // With ticks stopped, frames still last 1/28 of a second: 28 of them make 1000 ms, enough for
    // ten firings of the 100 ms timer.
    rt->stage().setFrameRate(0);
    run("", 28);
    EXPECT_EQ(rt->frame(), 28u);
    EXPECT_EQ(rt->stage().tickCount(), 0u);
    EXPECT_EQ(fired, 10);
}

TEST_F(ScriptDriverTest, LifeCycleHearsEachChangeOnce) {
    std::vector<std::string> heard;
    Lifecycle& life = rt->services().lifecycle();
    auto deactivated = life.addDeactivateListener([&] { heard.push_back("deactivate@" + std::to_string(rt->stage().tickCount())); });
    auto activated = life.addActivateListener([&] { heard.push_back("activate@" + std::to_string(rt->stage().tickCount())); });
    run("2 deactivate\n3 deactivate\n4 activate\n5 activate\n", 5);
    // The repeats in frames 3 and 5 change nothing and are not heard. The count of 3 at the
    // activation shows that the stage kept ticking while deactivated.
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivate@1", "activate@3"}));
    EXPECT_TRUE(rt->active());
}

TEST_F(ScriptDriverTest, GameAskingToExitEndsTheRunAfterTheExitingEvent) {
    int exiting = 0;
    auto listener = rt->services().lifecycle().addExitingListener([&] { ++exiting; });
    // Two frames reach 71 ms and three reach 107 ms, so the 100 ms timer fires in frame 3, and
    // that frame is still completed and counted.
    rt->timers().start(100, 1, [&] { rt->services().lifecycle().requestExit(); });
    run("", 100);
    EXPECT_EQ(exiting, 1);
    EXPECT_EQ(rt->frame(), 3u);  // the timer is due in frame 3
}

TEST_F(ScriptDriverTest, WebViewsTakeTheTouchesThatLandOnThem) {
    rt->services().webViews().create().setViewport({90, 190, 50, 50});  // over the button's top-left part
    // The view covers x 90 to 140 and y 190 to 240. The point (110, 210) lies in both view and
    // button and goes to the view; (180, 230) lies in the button alone.
    run("2 tap 110 210\n4 tap 180 230\n");
    ASSERT_EQ(touches.size(), 2u);  // only the tap outside the view reached the button
    EXPECT_EQ(touches[0].ticksBefore, 3u);
    EXPECT_EQ(touches[1].ticksBefore, 4u);
}

}  // namespace
}  // namespace tavro
