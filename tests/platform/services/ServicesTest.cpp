/*
 * Checks that the data folder is chosen in the right order, that one headless Services object
 * joins settings, store, web views and logs, and that a folder serves one Services at a time. The
 * combined test prepares its server and environment first, then polls Services until the page is
 * complete.
 */
#include "services/Services.h"

#include "services/DataDir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "PollUntil.h"
#include "TempDir.h"
#include "TestHttpServer.h"

namespace tavro {
namespace {

// setenv copies the value, so a temporary string will do, but the name is kept as a pointer and
// must outlive the object. The destructor unsets the variable and does not bring back an earlier
// value.
struct EnvVar {
    const char* name;
    EnvVar(const char* n, const char* value) : name(n) { setenv(n, value, 1); }
    ~EnvVar() { unsetenv(name); }
};

TEST(DataDirTest, OptionThenXdgThenHome) {
    EnvVar home("HOME", "/home/player");
    {
        EnvVar xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(DataDir::resolve("/given"), "/given");
        EXPECT_EQ(DataDir::resolve(""), "/xdg/data/tavro");
    }
    EnvVar relative("XDG_DATA_HOME", "relative/data");  // not absolute: ignored
    EXPECT_EQ(DataDir::resolve(""), "/home/player/.local/share/tavro");
}

TEST(ServicesTest, HeadlessServicesWorkTogetherAndLogForTheStateDump) {
    test::TempDir dir;
    test::TestHttpServer server;
    server.route("/ad/tavro/tavro_fotter.php?app_id=85", {200, "<title>Footer</title>", "", false});
    // The port is known only at run time, and the variable must be set before Services is built
    // below.
    EnvVar ad("TAVRO_AD_HOST", ("127.0.0.1:" + std::to_string(server.port())).c_str());
    Services s(ServicesOptions{dir.path() / "data", true, ""});

    EXPECT_EQ(s.settings().adHost(), "https://127.0.0.1:" + std::to_string(server.port()));
    s.store().open("tavro").set("initFlg", 1);
    s.store().flush("tavro");
    EXPECT_TRUE(s.store().sync());
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "save.db"));

    WebView& footer = s.webViews().create();
    bool done = false;
    footer.addCompleteListener([&] { done = true; });
    footer.loadURL(server.url("/ad/tavro/tavro_fotter.php?app_id=85"));
    // The load advances through s.poll(), so the test has to drive it; it gives up after
    // pollUntil's default of 5 seconds.
    ASSERT_TRUE(test::pollUntil([&] { s.poll(); }, [&] { return done; }));
    EXPECT_EQ(footer.title(), "Footer");

    EXPECT_TRUE(s.browser().open("http://127.0.0.1/api_v1/review.php?app_id=85"));  // recorded, not started
    EXPECT_FALSE(s.shareSheet().available());
    EXPECT_FALSE(s.push().supported());
    // Whole lists are compared, so a second request, or the review page appearing among the
    // requests, would fail.
    EXPECT_EQ(s.requestLog(), std::vector<std::string>{server.url("/ad/tavro/tavro_fotter.php?app_id=85")});
    EXPECT_EQ(s.openedLog(), std::vector<std::string>{"http://127.0.0.1/api_v1/review.php?app_id=85"});
}

// A second copy on the same folder is refused with the folder's name; once the first has gone
// (the kernel drops its lock however it ends) the folder is free.
TEST(ServicesTest, OneCopyOfTheGamePerDataFolder) {
    test::TempDir dir;
    // Held by pointer so that the first copy can be ended in mid-test with reset().
    auto first = std::make_unique<Services>(ServicesOptions{dir.path(), true, ""});
    try {
        Services second(ServicesOptions{dir.path(), true, ""});
        FAIL() << "two copies on one folder";
    } catch (const FolderInUse& e) {
        EXPECT_NE(std::string(e.what()).find(dir.path().string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("another copy"), std::string::npos) << e.what();
    }
    first.reset();
    EXPECT_NO_THROW(Services again(ServicesOptions{dir.path(), true, ""}));
}

}  // namespace
}  // namespace tavro
