// What the flow screens, end screens, menus and maps need of the asset library.
#include <gtest/gtest.h>

#include "assets/AssetLibrary.h"

namespace tavro::test {
namespace {

// Loads the real asset folder and holds one table of needs against it. Each row names a symbol,
// then child paths, labels and a frame count, and check answers with one line for each need the
// library does not meet. Nothing stops at the first gap, so a single run lists all of them. When a
// screen starts to use another child or frame, its row here has to grow with it.
TEST(FlowAssets, EveryChildLabelAndFrameTheScreensUseIsInTheLibrary) {
    auto lib = AssetLibrary::load(TAVRO_ASSET_DIR);
    // A slash in a child path steps into a nested clip: load_anime/gauge_mc/_in is three levels
    // deep. An empty list asks nothing, and neither does a frame count of 0, so such a row still
    // demands that the symbol exists.
    const std::vector<AssetNeed> needs = {
        {"DayStartPop", {"_in"}, {}, 108},
        {"FlowDayCardPics", {}, {}, 7},
        {"StartPop", {"text_mc"}, {}, 120},
        {"ContinuePop", {"ad_dummy", "close_btn", "continue_logo", "waku3"}, {}, 2},
        {"FlowContinueLogo", {}, {}, 190},
        {"FakeLoadPop", {"ad_dummy", "close_btn", "load_anime/gauge_mc/_in", "waku3"}, {}, 2},
        {"EndingPop",
         {"haikei", "happyEnd_logo", "line_btn", "review_btn", "shitenai_logo", "sub_back", "sub_text", "title_btn",
          "tw_btn", "tavro_logo", "endingEff_mc"},
         {},
         305},
        {"FlowEndHaikei", {}, {}, 2},
        {"FlowSubBack", {}, {}, 3},
        {"FlowEndEffect", {}, {}, 117},
        {"HappyEndPop",
         {"_in/ad_dummy", "_in/happyEnd_logo", "_in/line_btn", "_in/map_btn", "_in/retry_btn", "_in/review_btn",
          "_in/sub_text", "_in/title_btn", "_in/tw_btn", "_in/waku3"},
         {},
         2},
        {"FlowBadEndContentsAd", {"waku3"}, {}, 332},
        {"FlowBadEndContents", {"ad_dummy", "retry_btn"}, {}, 320},
        {"MenuPop", {"close_btn", "home_btn", "log_btn", "setting_btn", "ad_dummy", "waku3"}, {}, 2},
        {"LogPop", {"close_btn", "ad_icon_w1", "waku1", "log_text", "scroll_bar", "scroll_pointer", "up_btn", "down_btn",
                    "kakushi_up", "kakushi_down", "logo"}, {}, 0},
        {"SettingPop", {"bgm_btn", "se_btn", "textSpeed_btn", "late_btn", "fast_btn", "loadOption_btn", "jisha_btn",
                        "close_btn", "ad_icon_w1", "waku1"}, {}, 0},
        {"SettingTextSpeed", {}, {}, 3},
        {"TitleBackPop", {"_text", "yes_btn", "no_btn", "haikei", "ad_dummy", "waku4"}, {}, 2},
        {"MapPop", {"clear_text", "close_btn", "day_mc", "help_btn", "kakushi_down", "logo", "next_btn", "prev_btn"}, {}, 0},
        {"MapDayHeading", {}, {}, 8},
        {"MapHelpPop", {"close_btn"}, {}, 0},
        {"Map2Pop", {"ad_dummy", "close_btn", "map_logo", "mask_mc", "tuto_mc", "waku6"}, {}, 0},
        {"MapTutoText", {}, {}, 15},
    };
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // unmet needs themselves.
    EXPECT_EQ(lib->check(needs), std::vector<std::string>{});
}

}  // namespace
}  // namespace tavro::test
