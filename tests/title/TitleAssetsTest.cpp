// What the title, its galleries and its prompts need of the asset library.
#include <gtest/gtest.h>

#include <string>

#include "assets/AssetLibrary.h"
#include "display/Clip.h"

namespace tavro::test {
namespace {

// Lists 64 child paths, four for each of 16 icons: the icon itself (the empty part) and three
// children inside it. The prefix is joined as it stands, so it must bring its own slash:
// "data_board1/" gives "data_board1/icon0", then "data_board1/icon0/lock_mark".
std::vector<std::string> icons(const std::string& prefix = "") {
    std::vector<std::string> out;
    for (int i = 0; i < 16; ++i)
        for (const char* part : {"", "/lock_mark", "/no_text", "/_in"}) out.push_back(prefix + "icon" + std::to_string(i) + part);
    return out;
}

TEST(TitleAssets, EveryChildLabelAndFrameTheTitleUsesIsInTheLibrary) {
    auto lib = AssetLibrary::load(TAVRO_ASSET_DIR);
    std::vector<std::string> board1 = icons("data_board1/"), board2 = icons("data_board2/");
    // The loop variable points at one of the two vectors, so comparing addresses tells which
    // board's name to put before the button.
    for (auto* b : {&board1, &board2})
        for (const char* c : {"/next_btn", "/prev_btn"}) b->push_back((b == &board1 ? "data_board1" : "data_board2") + std::string(c));
    board2.push_back("data_board2/side1_mc");
    board2.push_back("data_board2/side2_mc");
    std::vector<AssetNeed> needs = {
        {"TitleScene",
         {"demo_mc", "demo_mc/smapho_mc", "start_btn", "select_btn", "data_btn", "reset_btn", "setting_btn", "jisha_btn",
          "kakushi0", "kakushi1"}, {}, 0},
        {"TitleDemoMovie", {"smapho_mc"}, {"FRAME_SKIP"}, 362},
        {"DataPop", {"tab1", "tab2", "close_btn", "logo", "ad_icon_w1"}, {}, 0},
        {"DataPop", board1, {}, 0},
        {"DataPop", board2, {}, 0},
        {"DataTab1", {}, {}, 2},
        {"DataTab2", {}, {}, 2},
        {"DataThumbStill", {}, {}, 19 + 1},
        {"DataThumbEnd", {}, {}, 6 + 1},
        {"StillPop", {"tap_field", "close_btn", "tw_btn", "line_btn"}, {}, 19},
        {"DataReleasePop", {"close_btn"}, {}, 0},
        {"ResetPop", {"yes_btn", "no_btn"}, {}, 0},
        {"ResetKakuninPop", {"yes_btn", "no_btn"}, {}, 0},
        {"ResetKakunin2Pop", {"yes_btn", "no_btn"}, {}, 0},
        {"EndReviewPop", {"btn0", "btn1", "btn2"}, {}, 0},
        {"EndReview2Pop", {"close_btn"}, {}, 0},
        {"EndReview3Pop", {"close_btn", "review_btn"}, {}, 0},
        {"ReviewPop", {"close_btn", "review_btn"}, {}, 0},
        {"Tuto3Pop", {"close_btn"}, {}, 0},
    };
    // These six buttons share one requirement, so a loop adds their rows.
    for (const char* b : {"TitleBtnStart", "TitleBtnSelect", "TitleBtnData", "TitleBtnReset", "TitleBtnSetting", "TitleBtnJisha"})
        needs.push_back({b, {}, {"TAP"}, 33});
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // entries that check returned.
    EXPECT_EQ(lib->check(needs), std::vector<std::string>{});

    // A skipped movie must still run the whole menu build-up.
    auto movie = lib->createClip("TitleDemoMovie");
    // Stops the test if the jump fails, since the frame bounds below would then measure the wrong
    // position. FRAME_SKIP has to land on frames 315 to 329.
    ASSERT_TRUE(movie->gotoAndStop("FRAME_SKIP"));
    EXPECT_GT(movie->currentFrame(), 314);
    EXPECT_LE(movie->currentFrame(), 329);
    // Stills count from 1, and the streamed number tells which one is missing.
    for (int n = 1; n <= 19; ++n) EXPECT_EQ(lib->kind("IMG_STILL_" + std::to_string(n)), AssetLibrary::Kind::Bitmap) << n;
    // A label after the resting frame starts the tap animation.
    auto btn = lib->createClip("TitleBtnReset");
    ASSERT_TRUE(btn->gotoAndStop("TAP"));
    // The table above asks for the TAP label but not its place; here it must resolve to frame 25
    // or later.
    EXPECT_GT(btn->currentFrame(), 24);
}

}  // namespace
}  // namespace tavro::test
