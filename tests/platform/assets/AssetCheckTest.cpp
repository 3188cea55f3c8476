// Needs of the code against the library: one line per unmet need.
#include <gtest/gtest.h>

#include "assets/AssetLibrary.h"
#include "platform/assets/TempAssets.h"

namespace tavro {
namespace {

// Runs check on the small fixture library, first with needs it meets and then with needs it does
// not. The answer is a list of messages, empty when all is well, and check does not throw for a
// missing symbol. Empty lists and a count of 0 ask only for existence, which is how a sound or a
// bitmap can be listed.
TEST(AssetCheck, MetNeedsReportNothing) {
    auto lib = AssetLibrary::load(test::fixture("basic"));
    std::vector<AssetNeed> needs = {
        {"Popup", {"close_btn", "late", "mark", "close_btn/face"}, {"OPEN", "CLOSE"}, 20},
        {"Screen", {"pop/close_btn/face", "back"}, {}, 0},
        {"Click", {}, {}, 0},
        {"Panel", {}, {}, 0},
    };
    EXPECT_EQ(lib->check(needs), std::vector<std::string>{});
}

TEST(AssetCheck, EveryUnmetNeedIsOneLine) {
    auto lib = AssetLibrary::load(test::fixture("basic"));
    std::vector<AssetNeed> needs = {
        {"Popup", {"close_btn", "cancel_btn", "close_btn/icon", "_text/x", ""}, {"OPEN", "SHUT"}, 21},
        {"Screen", {"pop/close_btn/face/more", "pop/late"}, {}, 3},
        {"Missing", {}, {}, 0},
        {"Title", {"a"}, {}, 0},
    };
    // Order matters here: needs as given, and within one need children, then labels, then frames.
    // pop/late gets no line although it first appears on frame 15, so the whole timeline is
    // searched. Title gets one line about its kind instead of one about child 'a'.
    EXPECT_EQ(lib->check(needs), (std::vector<std::string>{
                                     "Popup: no child 'cancel_btn'",
                                     "Popup: no child 'close_btn/icon'",
                                     "Popup: no child '_text/x'",
                                     "Popup: no child ''",
                                     "Popup: no label 'SHUT'",
                                     "Popup: 20 frames, needs 21",
                                     "Screen: no child 'pop/close_btn/face/more'",
                                     "Missing: no such symbol",
                                     "Title: a text field, not a clip",
                                 }));
}

}  // namespace
}  // namespace tavro
