// What the panels look up by name in the library: a missing child or label would only show as
// a panel that silently does nothing.
#include "engine/hud/HudFixture.h"

namespace tavro::test {
namespace {

TEST_F(HudTest, TheLibraryHoldsEveryChildLabelAndFrameThePanelsUse) {
    const std::vector<std::string> buttonLabels = {"FRAME_OPENING", "FRAME_OPENED", "FRAME_CLOSING", "FRAME_CLOSED"};
    EXPECT_EQ(lib().check({
                  {"InfoBar", {"ad_icon_w1", "day_mc", "gal_name", "gauge", "kano_name", "menu_btn", "waku1"}, {}, 0},
                  {"CharaGauge",
                   {"gauge1/_in1", "gauge1/text1_mc/per1_text", "gauge2/_in1", "gauge2/text1_mc/per1_text",
                    "gauge2/_in2", "gauge2/text2_mc/per2_text"},
                   {"FRAME_START", "FRAME_STOP"},
                   CharaGauge::FRAME_LOOP},
                  {"ATGauge", {"_in", "light_mc/_in", "point_text", "yokoku_mc"}, {}, 0},
                  {"ItemBtn", {"_in"}, buttonLabels, ItemBtn::FRAME_OUT_END},
                  {"MapBtn", {"_in"}, buttonLabels, ItemBtn::FRAME_OUT_END},
              }),
              std::vector<std::string>{});
    // The runs start right after the stops that end the runs before them.
    for (const char* symbol : {"ItemBtn", "MapBtn"}) {
        auto def = lib().clipDef(symbol);
        EXPECT_EQ(def->labels.at("FRAME_OPENING"), ItemBtn::FRAME_SHOW_IN) << symbol;
        EXPECT_EQ(def->labels.at("FRAME_CLOSING"), ItemBtn::FRAME_SHOW_OUT) << symbol;
        EXPECT_EQ(def->totalFrames, ItemBtn::FRAME_OUT_END) << symbol;
    }
}

}  // namespace
}  // namespace tavro::test
