#include "services/Browser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "PollUntil.h"
#include "TempDir.h"

namespace tavro {
namespace {

namespace fs = std::filesystem;

// An opener that writes its argument count and arguments, NUL-separated, to a file.
class BrowserTest : public ::testing::Test {
protected:
    BrowserTest() : script(dir.path() / "opener"), argvFile(dir.path() / "argv") {
        std::ofstream(script) << "#!/bin/sh\n"
                                 "out='" << argvFile.string() << "'\n"
                                 "printf '%s' \"$#\" > \"$out.tmp\"\n"
                                 "for a in \"$@\"; do printf '\\0%s' \"$a\" >> \"$out.tmp\"; done\n"
                                 "mv \"$out.tmp\" \"$out\"\n";
        chmod(script.c_str(), 0755);
    }

    std::string waitForArgv(Browser& b) {
        EXPECT_TRUE(test::pollUntil([&] { b.poll(); }, [&] { return fs::exists(argvFile) && b.runningOpeners() == 0; }));
        std::ifstream in(argvFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    test::TempDir dir;
    fs::path script, argvFile;
};

TEST_F(BrowserTest, RefusedAddressesAreNeitherOpenedNorLogged) {
    const std::string host = "http://127.0.0.1/";
    const std::string refused[] = {
        "javascript:alert(1)",
        "file:///etc/passwd",
        "/api_v1/review.php?app_id=85",
        "127.0.0.1/api_v1/review.php",
        "http://",
        "http:/127.0.0.1/",
        "mailto:a@b.c",
        host + std::string(Browser::kMaxLength - host.size() + 1, 'a'),
        host + "a\nb",
        host + "a\x7f",
        "",
    };
    Browser b(Browser::Mode::Spawn, script.string());
    for (const auto& url : refused) EXPECT_FALSE(b.open(url)) << url;
    EXPECT_TRUE(b.openedLog().empty());
    for (int frame = 0; frame < 20; ++frame) b.poll();
    EXPECT_FALSE(fs::exists(argvFile));

    Browser recorder(Browser::Mode::Record, script.string());
    EXPECT_TRUE(recorder.open(host + std::string(Browser::kMaxLength - host.size(), 'a')));  // exactly at the limit
    EXPECT_TRUE(recorder.open("HTTPS://127.0.0.1/x"));
}

TEST_F(BrowserTest, ShellMetacharactersReachTheOpenerAsOneUnchangedArgument) {
    const std::string url =
        "http://127.0.0.1/api_v1/tw_ver2.php?a=1;touch${IFS}/tmp/x&b=$(id)|`id`'q'\"r\"<z>*~#!\\ end";
    Browser b(Browser::Mode::Spawn, script.string());
    ASSERT_TRUE(b.open(url));
    EXPECT_EQ(waitForArgv(b), std::string("1") + '\0' + url);
    EXPECT_EQ(b.openedLog(), std::vector<std::string>{url});
    EXPECT_EQ(b.runningOpeners(), 0u);  // reaped
}

TEST_F(BrowserTest, RecordingModeStartsNothingAndAMissingOpenerIsNotHandedOver) {
    Browser recorder(Browser::Mode::Record, script.string());
    EXPECT_TRUE(recorder.open("http://127.0.0.1/a"));
    EXPECT_EQ(recorder.openedLog(), std::vector<std::string>{"http://127.0.0.1/a"});
    EXPECT_EQ(recorder.runningOpeners(), 0u);

    Browser missing(Browser::Mode::Spawn, (dir.path() / "no-such-opener").string());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(missing.open("http://127.0.0.1/b"));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(missing.openedLog().empty());
    EXPECT_FALSE(fs::exists(argvFile));
}

}  // namespace
}  // namespace tavro
