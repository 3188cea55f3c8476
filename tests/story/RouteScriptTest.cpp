// The play benchmark's whole route (bench/play/route.input) is the driver's play of a new game
// to ending 4, written down as the taps it made: here it is played again as the executable plays
// a script, and must reach the same ending; and the file kept is what the story's route gives
// now. To write the file again:
//   TAVRO_WRITE_ROUTE_SCRIPT=1 build/release/tests/story/test_story --gtest_filter='RouteScript.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>

#include "platform/services/TempDir.h"
#include "runtime/InputScript.h"
#include "runtime/ScriptDriver.h"
#include "support/MainFixture.h"
#include "story/RouteSolver.h"
#include "story/StoryDriver.h"
#include "story/StoryFixture.h"
#include "support/Sanitized.h"
#include "time/Random.h"

namespace tavro::test {
namespace {

constexpr int kEnding = 4;
// The title as the short play run has it: past the opening, then the new game.
constexpr const char* kTitleTaps = "420 tap 320 780\n460 tap 320 760\n";
constexpr int kTitleFrames = 470;
// A returning player's title: past the opening, the gallery's notice closed, then continue.
constexpr const char* kContinueTaps = "420 tap 320 780\n500 tap 320 617\n540 tap 320 460\n";
constexpr int kContinueFrames = 550;
// The ending's screen is shown a while before the run quits.
constexpr int kEndingShown = 140;
// A window may run some frames behind the headless play (an effect made late by a busy sound
// worker ends late), so a popup is left a while before it is tapped.
constexpr int kPopupWait = 40;
// The seed the executable takes for a scripted run.
constexpr uint64_t kScriptSeed = 20260101;

// The day whose first section opens the phone on a chat that scrolls as messages come.
constexpr int kChatSection = 300;
// Frames after entering it for its save to land, and the chat stretch's end past the section.
constexpr int kSaveLands = 30;
constexpr int kChatAfter = 60;

const char* kChatHeader =
    "# The messenger stretch of bench/play/measure.sh: the route of route.input played headless up\n"
    "# to day 4 (the frame below), then continued from the title: the day's card, its first pages,\n"
    "# the phone opened on a new chat that fills past its window and scrolls with each message, her\n"
    "# chat with its history, and the question over it, up to the next section. Written with\n"
    "# route.input by the story tests' driver (tests/story/RouteScriptTest.cpp).\n";

const char* kRouteHeader =
    "# The windowed whole-route run of bench/play/route.sh: a new game from the title, every page\n"
    "# read and every question answered along the route to ending 4 (no bad end on the way), and\n"
    "# its screen shown a while. Written by the story tests' driver (tests/story/RouteScriptTest.cpp\n"
    "# says how to write it again); bubbles are tapped by name, as they are placed at random.\n";

std::string fileText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the driver's play of the route gives: the whole route's script, and the messenger stretch
// played from the day whose first section opens a chat that scrolls.
struct Written {
    std::string route;
    std::string chat;
};

class RouteScript : public StoryTest {
protected:
    Written written() {
        EndingRoute route;
        {
            TempDir scratch;
            Game solving(scratch.path(), {}, &classes);
            const auto routes = RouteSolver(classes, solving.m()).routes(false);
            EXPECT_TRUE(routes.count(kEnding));
            if (!routes.count(kEnding)) return {};
            route = routes.at(kEnding);
        }
        Written out;
        std::deque<int> chatAnswers;
        uint64_t chatFrom = 0;
        {
            Random::seed(kScriptSeed);
            Game game(dir.path(), {}, &classes);
            Main& m = game.m();
            ScriptDriver(*game.rt, InputScript::parse(kTitleTaps)).run(kTitleFrames);
            StoryDriver player(game, route.answers);
            player.takeOver();
            player.waitBeforePopupTaps(kPopupWait);
            const bool reached = player.play([&] { return m.state().sectionNo == kChatSection; }, 200000);
            EXPECT_TRUE(reached) << "the route passes no section " << kChatSection;
            chatFrom = game.rt->frame() + kSaveLands;
            chatAnswers = player.answers;
            const bool ended = player.play([&] { return endingOpen(m); }, 200000);
            EXPECT_TRUE(ended) << player.where();
            if (!reached || !ended) return {};
            out.route = kRouteHeader;
            out.route += kTitleTaps;
            for (const std::string& line : player.script) out.route += line + "\n";
            out.route += std::to_string(game.rt->frame() + kEndingShown) + " quit\n";
        }
        out.chat = chatScript(out.route, chatFrom, {chatAnswers.begin(), chatAnswers.end()});
        return out;
    }

    // The route played up to the chat's day, quit, and continued from the title's start button.
    std::string chatScript(const std::string& routeScript, uint64_t from, std::vector<int> answers) {
        TempDir saved;
        {
            Random::seed(kScriptSeed);
            Game before(saved.path(), {}, &classes);
            ScriptDriver(*before.rt, InputScript::parse(routeScript)).run(from);
        }
        Random::seed(kScriptSeed);
        Game game(saved.path(), {}, &classes);
        Main& m = game.m();
        ScriptDriver(*game.rt, InputScript::parse(kContinueTaps)).run(kContinueFrames);
        StoryDriver player(game, answers);
        player.takeOver();
        player.waitBeforePopupTaps(kPopupWait);
        const bool left = player.play([&] { return m.state().sectionNo == kChatSection + 1; }, 20000);
        EXPECT_TRUE(left) << player.where() << ", continued from frame " << from;
        if (!left) return {};
        std::string out = kChatHeader;
        out += "# from: route.input " + std::to_string(from) + "\n";
        out += kContinueTaps;
        for (const std::string& line : player.script) out += line + "\n";
        out += std::to_string(game.rt->frame() + kChatAfter) + " quit\n";
        return out;
    }

    void expectKept(const std::string& name, const std::string& script) {
        const std::string file = std::string(TAVRO_SOURCE_DIR) + "/bench/play/" + name;
        if (const char* write = std::getenv("TAVRO_WRITE_ROUTE_SCRIPT"); write && *write)
            std::ofstream(file, std::ios::binary | std::ios::trunc) << script;
        EXPECT_TRUE(fileText(file) == script)
            << file << " is not what the story plays now; write it again (see this test's head)";
    }
};

TEST_F(RouteScript, PlaysANewGameToItsEndingAndIsTheFileKept) {
    if (kSanitized) GTEST_SKIP() << "three whole games: played in the optimised build";
    const Written script = written();
    ASSERT_FALSE(script.route.empty());
    ASSERT_FALSE(script.chat.empty());

    Random::seed(kScriptSeed);
    TempDir again;
    Game game(again.path(), {}, &classes);
    const RunResult run = ScriptDriver(*game.rt, InputScript::parse(script.route)).run();
    EXPECT_EQ(run.status, kExitOk) << run.message;
    EXPECT_TRUE(endingOpen(game.m()));
    EXPECT_EQ(game.m().state().endClearFlg[kEnding], 1);

    expectKept("route.input", script.route);
    expectKept("chat.input", script.chat);
}

}  // namespace
}  // namespace tavro::test
