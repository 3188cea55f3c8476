// The real executable, headless, from a new save: a script taps through the prologue as a player
// reads it (the board, her message, the question, the gauge result and its tutorial, the turning
// point, the continue screen) and day 1 begins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/services/TempDir.h"

namespace tavro::test {
namespace {

int run(const std::string& args) {
    const std::string cmd = "env -u TAVRO_AD_HOST -u TAVRO_PUSH_HOST TAVRO_OS=Linux TAVRO_SCREEN=640x960 '" +
                            std::string(TAVRO_EXE) + "' --headless " + args + " >/dev/null 2>&1";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(PrologueExe, ATapScriptReadsThroughThePrologueIntoDayOne) {
    TempDir dir;
    const auto script = dir.path() / "prologue.txt";
    {
        std::ofstream out(script);
        out << "40 tap main/titleScene/demo_mc\n";    // skips the opening movie
        out << "100 tap main/titleScene/reset_btn\n";  // a first launch starts a new game
        for (int f = 160; f < 660; f += 6) out << f << " tap 320 880\n";  // the start card, then the pages
        out << "680 tap main/gameScene/select_pop/sentakushi0\n";         // \"什么都不回\"
        for (int f = 760; f < 1060; f += 6) out << f << " tap 320 840\n";  // the gauge result and its tutorial
        out << "1070 tap main/gameScene/tp_pop/tap0\n";                   // she is hiding something
        for (int f = 1160; f < 1660; f += 6) out << f << " tap 320 840\n";  // continue screen, day 1
    }
    const auto state = dir.path() / "state.json";
    ASSERT_EQ(run("--data-dir '" + (dir.path() / "data").string() + "' --input '" + script.string() +
                  "' --frames 1660 --dump-state '" + state.string() + "'"),
              0);
    const nlohmann::json s = nlohmann::json::parse(std::ifstream(state));
    EXPECT_EQ(s["scene"], "game");
    EXPECT_EQ(s["chapterNo"], 1);
    EXPECT_EQ(s["sectionNo"], 1);
    for (int sec : {0, 23, 26, 36, 1})
        EXPECT_NE(std::find(s["visited"].begin(), s["visited"].end(), sec), s["visited"].end()) << sec;
    EXPECT_EQ(s["flags"]["Section0"], 0);
    EXPECT_EQ(s["flags"]["Section26"], 0);
    EXPECT_EQ(s["gaugePoint"], nlohmann::json::array({47, 1})) << "the first answer's -3 committed";
}

}  // namespace
}  // namespace tavro::test
