// Every child, label and frame the messenger's classes rely on is in the library.
#include <gtest/gtest.h>

#include "assets/AssetLibrary.h"

namespace tavro {
namespace {

TEST(PhoneAssets, EveryChildLabelAndFrameThePhoneUsesIsInTheLibrary) {
    auto lib = AssetLibrary::load(TAVRO_ASSET_DIR);
    const std::vector<AssetNeed> needs = {
        {"PhonePop", {"smapho_mc"}, {"FRAME_OPEN", "FRAME_CLOSE"}, 18},
        {"Smapho", {"haikei", "list_mc", "phone_mc", "ss_mc", "talk_mc"}, {}, 1},
        {"PhoneListPage", {"ad_dummy", "list1/msg_text", "list1/midoku_mark", "list2/msg_text", "list2/midoku_mark", "waku5"}, {}, 1},
        {"PhoneListRow", {"msg_text", "midoku_mark"}, {}, 2},
        {"PhonePhonePage", {"charaName_text", "icon"}, {}, 5},
        {"PhoneCallIcon", {}, {}, 2},
        {"PhoneTalkPage", {"_in/_container", "_in/window"}, {"FRAME_OPEN", "FRAME_OPENED", "FRAME_CLOSE", "FRAME_CLOSED"}, 12},
        {"PhoneTalkScreen", {"_container"}, {}, 2},
        {"TalkBox_C", {"_fukidashi", "chara_icon", "talk_txt"}, {}, 1},
        {"TalkBox_S", {"_fukidashi", "status_txt", "talk_txt"}, {}, 1},
        {"PhoneTalkIcon", {}, {}, 2},
        {"PhoneScreenShot", {"flash"}, {}, 2},
    };
    EXPECT_EQ(lib->check(needs), std::vector<std::string>{});
    // the bubbles stretch only inside the centre the bubble classes give them
    EXPECT_EQ(lib->kind("Fukidashi_C"), AssetLibrary::Kind::Bitmap);
    EXPECT_EQ(lib->kind("Fukidashi_S"), AssetLibrary::Kind::Bitmap);
    auto frameOf = [&](const char* symbol, const char* label) { return lib->clipDef(symbol)->labels.at(std::string(label)); };
    EXPECT_EQ(frameOf("PhoneTalkPage", "FRAME_OPENED"), 7);
    EXPECT_EQ(frameOf("PhoneTalkPage", "FRAME_CLOSED"), 12);
    EXPECT_EQ(frameOf("PhonePop", "FRAME_OPEN"), 2);   // eight frames, then the open rest frame 10
    EXPECT_EQ(frameOf("PhonePop", "FRAME_CLOSE"), 11); // eight frames, then the closed rest frame 1
}

}  // namespace
}  // namespace tavro
