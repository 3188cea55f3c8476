// The real executable, headless, as the options drive it: a first launch into the game and the
// state dump it writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/services/TempDir.h"

namespace tavro::test {
namespace {

#ifdef TAVRO_EXE
int run(const std::string& args) {
    const std::string cmd = "env -u TAVRO_AD_HOST -u TAVRO_PUSH_HOST TAVRO_OS=Linux TAVRO_SCREEN=640x960 '" +
                            std::string(TAVRO_EXE) + "' --headless " + args + " >/dev/null 2>&1";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(MainExe, FirstLaunchTapIntoTheGameAndDumpTheState) {
    TempDir dir;
    const auto script = dir.path() / "play.txt";
    std::ofstream(script) << "# the title is up once the start-up curtain has opened\n"
                             "40 tap main/titleScene/demo_mc\n"  // skips the opening movie
                             "100 tap main/titleScene/reset_btn\n";  // a first launch starts a new game
    const auto state = dir.path() / "state.json";
    ASSERT_EQ(run("--data-dir '" + (dir.path() / "data").string() + "' --input '" + script.string() +
                  "' --frames 220 --dump-state '" + state.string() + "'"),
              0);
    const nlohmann::json s = nlohmann::json::parse(std::ifstream(state));
    for (const char* key : {"scene", "chapterNo", "sectionNo", "pageNo", "sequenceNo", "sequence", "gaugePoint",
                            "gaugeAddPoint", "gaugeModeStat", "smaphoModeStat", "flags", "items", "endClearFlg",
                            "badEndClearFlg", "stillClearFlg", "visited", "textSpeed", "openPopups", "music",
                            "sounds", "requests", "opened", "frame"})
        EXPECT_TRUE(s.contains(key)) << key;
    // A new game opens the prologue behind its start card.
    EXPECT_EQ(s["scene"], "game");
    EXPECT_EQ(s["openPopups"], nlohmann::json::array({"StartPop"}));
    EXPECT_EQ(s["frame"], 220);
    EXPECT_EQ(s["sounds"], nlohmann::json::array({"SE_SELECT"}));
    EXPECT_EQ(s["gaugePoint"], nlohmann::json::array({50, 1}));
    EXPECT_EQ(s["textSpeed"], 2);
    EXPECT_EQ(s["sectionNo"], 0);
    EXPECT_EQ(s["pageNo"], 0);
    EXPECT_EQ(s["sequence"], nlohmann::json::array({0}));
    EXPECT_EQ(s["endClearFlg"].size(), 6u);
    EXPECT_TRUE(s["requests"].empty()) << "no ad host: nothing is requested";
}

#endif

}  // namespace
}  // namespace tavro::test
