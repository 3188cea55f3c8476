/*
 * Checks which addresses Browser agrees to open and how it hands them over. In Spawn mode it
 * starts an opener program with the address as argument, here a shell script that writes down what
 * it was given; in Record mode it only logs. open() decides at once and logs accepted addresses,
 * while poll() has to be called until the started opener has ended and been collected.
 */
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
    // The script writes to a ".tmp" file and renames it when done, so a test that sees argvFile
    // sees all of it. The content is the argument count, then a NUL before each argument.
    BrowserTest() : script(dir.path() / "opener"), argvFile(dir.path() / "argv") {
        std::ofstream(script) << "#!/bin/sh\n"
                                 "out='" << argvFile.string() << "'\n"
                                 "printf '%s' \"$#\" > \"$out.tmp\"\n"
                                 "for a in \"$@\"; do printf '\\0%s' \"$a\" >> \"$out.tmp\"; done\n"
                                 "mv \"$out.tmp\" \"$out\"\n";
        // The stream above is a temporary and closes at the end of its statement, before this. The
        // script must be executable and no longer open for writing when it is started.
        chmod(script.c_str(), 0755);
    }

    std::string waitForArgv(Browser& b) {
        // Both conditions are needed: the file appears slightly before the shell exits, and a
        // caller checks afterwards that no opener is left running.
        EXPECT_TRUE(test::pollUntil([&] { b.poll(); }, [&] { return fs::exists(argvFile) && b.runningOpeners() == 0; }));
        std::ifstream in(argvFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Declared before the two paths because members are initialised in this order and both are
    // built from dir.path().
    test::TempDir dir;
    fs::path script, argvFile;
};

TEST_F(BrowserTest, RefusedAddressesAreNeitherOpenedNorLogged) {
    const std::string host = "http://127.0.0.1/";
    // The long entry is one character over the limit: host has 17, and kMaxLength - 17 + 1 letters
    // follow it.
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
    // Spawn mode with a working opener, so that an address let through by mistake would leave a
    // trace in argvFile.
    Browser b(Browser::Mode::Spawn, script.string());
    for (const auto& url : refused) EXPECT_FALSE(b.open(url)) << url;
    EXPECT_TRUE(b.openedLog().empty());
    for (int frame = 0; frame < 20; ++frame) b.poll();
    EXPECT_FALSE(fs::exists(argvFile));

    Browser recorder(Browser::Mode::Record, script.string());
    EXPECT_TRUE(recorder.open(host + std::string(Browser::kMaxLength - host.size(), 'a')));  // exactly at the limit
    // The scheme is compared without regard to case.
    EXPECT_TRUE(recorder.open("HTTPS://127.0.0.1/x"));
}

// What an ad page may hand over: only addresses that parse with a real host and read as what
// they lead to.
TEST_F(BrowserTest, OnlyAddressesThatParseAndReadPlainlyAreOpened) {
    // Some of these have no usable host or port, some are not valid UTF-8, and some hold marks
    // that change the reading direction: after U+202E the text "gpj.exe" is displayed as
    // "exe.jpg". When adding raw bytes, note that a \x escape takes in all hex digits after it, so
    // a letter from a to f can't follow directly.
    const std::string hostile[] = {
        "https://a b c/",
        "https://\u202eevil.com",
        "https://evil.com/\u202egpj.exe",
        "https://evil\u2067.com/",
        "https://\u200fexample.com/",
        "http://%00/",
        "http://%20/",
        "http://exa\x80mple.com/",  // a C1 control as a raw byte: invalid UTF-8
        "http://exa\xc2\x85mple.com/",  // and encoded (U+0085)
        "http://example.com/\xff\xfe",
        "http://example.com/\xc0\xaf",  // an overlong '/'
        "http://example.com/\xed\xa0\x80",  // a surrogate
        "http://example.com/\xe2\x80",  // cut short
        "http://[::1/",
        "http://exa<mple.com/",
        "http://example.com:99999/",
        "http://:80/",
        "http://@/",
    };
    const std::string good[] = {
        "https://example.com/",
        "http://127.0.0.1:8080/api_v1/review.php?app_id=85&v=1.0",
        "https://[::1]:8443/a#b",
        "https://例え.jp/ページ?q=あ",
        "https://example.com/a b",  // a space after the host is the browser's to encode
        "HTTPS://Example.COM/%E2%80%AE",  // an encoded override is only text in the address
    };
    // Recording is enough here, as the checks come before any hand-over, and no program is started
    // for the good addresses.
    Browser b(Browser::Mode::Record);
    for (const auto& url : hostile) EXPECT_FALSE(b.open(url)) << url;
    EXPECT_TRUE(b.openedLog().empty());
    for (const auto& url : good) EXPECT_TRUE(b.open(url)) << url;
    EXPECT_EQ(b.openedLog().size(), std::size(good));
}

TEST_F(BrowserTest, ShellMetacharactersReachTheOpenerAsOneUnchangedArgument) {
    const std::string url =
        "http://127.0.0.1/api_v1/tw_ver2.php?a=1;touch${IFS}/tmp/x&b=$(id)|`id`'q'\"r\"<z>*~#!\\ end";
    Browser b(Browser::Mode::Spawn, script.string());
    ASSERT_TRUE(b.open(url));
    // The NUL is added as a character because a string literal "\0" would count as empty. A count
    // of 1 with the address intact shows that no shell split or expanded it.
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
    // Keeps the expected error output out of the test log. The matching call below has to follow,
    // since it is what puts stderr back.
    testing::internal::CaptureStderr();
    // The failure to start is known before open() returns, so the caller gets false and the
    // address is not logged as opened.
    EXPECT_FALSE(missing.open("http://127.0.0.1/b"));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(missing.openedLog().empty());
    EXPECT_FALSE(fs::exists(argvFile));
}

}  // namespace
}  // namespace tavro
