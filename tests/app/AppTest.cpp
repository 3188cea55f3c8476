// Runs the tavro executable the way a player or a script would and checks what it leaves behind.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What a run gives back to a test. The status stays -1 when popen fails or when the shell did not
// exit normally, so -1 is no exit code of the game.
struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr together
};

// Makes one shell word of any text. Inside single quotes only a single quote is special, so each
// one closes the quoting, adds an escaped quote and opens it again: it's becomes 'it'\''s'. Empty
// text becomes '', which still counts as an argument.
std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// prefix: words put before the executable (env settings, a wrapper).
Outcome runTavro(const std::string& args, const std::string& prefix = "") {
    // Only the executable is quoted here. The prefix and the arguments go in as they are, so that
    // the shell splits them and sees the env settings; callers must quote paths themselves,
    // through at() or quote(). popen reads stdout alone, hence the redirection of stderr into it.
    std::string cmd = prefix + " " + quote(TAVRO_EXE) + " " + args + " 2>&1";
    Outcome o;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return o;
    char buf[4096];
    // Drains the pipe to its end before pclose, which closes the reading side: a game still
    // writing would otherwise be cut off. The buffer has no terminating zero, so the append goes
    // by the count read.
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) o.output.append(buf, n);
    int rc = pclose(p);
    // pclose returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512, and
    // WEXITSTATUS takes the 2 back out.
    o.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return o;
}

// A file that cannot be opened reads as empty text, with no error, so a test that compares two
// files must also check that they hold something.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& p, const std::string& text) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the game is started to read it.
    std::ofstream(p, std::ios::binary) << text;
}

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const std::string& png) {
    // The width starts at byte 16 and the height at byte 20, so both need 24 bytes. Anything
    // shorter or without the PNG mark gives {0, 0}, which fails the size check instead of reading
    // past the end.
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
    // PNG stores its numbers with the high byte first: 640 is 00 00 02 80, so 2 << 8 | 128. The
    // casts to uint8_t keep bytes from 0x80 up from turning negative where char is signed.
    auto be32 = [&](size_t at) {
        return int(uint8_t(png[at]) << 24 | uint8_t(png[at + 1]) << 16 | uint8_t(png[at + 2]) << 8 | uint8_t(png[at + 3]));
    };
    return {be32(16), be32(20)};
}

class AppTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side apart, and the test name keeps the
    // tests of one process apart. gtest has set the current test by the time it builds the
    // fixture.
    fs::path dir = fs::temp_directory_path() / ("tavro-app-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    // The result is quoted for a command line. To open the same file from the test itself, use dir
    // / name, because the quotes would become part of the path.
    std::string at(const std::string& name) const { return quote((dir / name).string()); }
    std::string headless() const { return "--headless --data-dir " + at("data"); }
};

TEST_F(AppTest, HeadlessRunLeavesAScreenshotAndBothDumps) {
    Outcome o = runTavro(headless() + " --frames 30 --screenshot " + at("s.png") + " --dump-tree " + at("t.txt") +
                         " --dump-state " + at("st.json"));
    ASSERT_EQ(o.status, 0) << o.output;
    EXPECT_EQ(pngSize(readAll(dir / "s.png")), std::make_pair(640, 960));

    nlohmann::json state = nlohmann::json::parse(readAll(dir / "st.json"));
    for (const char* key : {"scene", "frame", "chapterNo", "sectionNo", "pageNo", "sequenceNo", "sequence",
                            "gaugePoint", "gaugeAddPoint", "gaugeModeStat", "smaphoModeStat", "flags", "items",
                            "endClearFlg", "badEndClearFlg", "stillClearFlg", "visited", "textSpeed", "openPopups",
                            "music", "sounds", "requests", "opened"})
        EXPECT_TRUE(state.contains(key)) << key;
    EXPECT_EQ(state["frame"], 30);
    EXPECT_TRUE(state["requests"].is_array());
    EXPECT_TRUE(state["opened"].is_array());

    std::string tree = readAll(dir / "t.txt");
    // rfind with position 0 can match only at the very start, so this is a starts-with check.
    EXPECT_EQ(tree.rfind("- Stage visible=true bounds=(", 0), 0u) << tree;
}

TEST_F(AppTest, HeadlessScreenshotsAreIdenticalRunToRun) {
    ASSERT_EQ(runTavro(headless() + " --frames 30 --screenshot " + at("a.png")).status, 0);
    // This run uses the same data folder as the first, so the picture must not depend on what the
    // first one saved there either.
    ASSERT_EQ(runTavro(headless() + " --frames 30 --screenshot " + at("b.png")).status, 0);
    std::string a = readAll(dir / "a.png");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, readAll(dir / "b.png"));
}

TEST_F(AppTest, ScriptRunsAndWritesItsDumpsAtTheirFrames) {
    // The dump path stands unquoted because the game reads this file itself and no shell is
    // involved.
    writeFile(dir / "in.txt", "# a scripted run\n5 tap 320 480\n10 dump-state " + (dir / "mid.json").string() +
                                  "\n12 quit\n");
    Outcome o = runTavro(headless() + " --input " + at("in.txt") + " --dump-state " + at("end.json"));
    ASSERT_EQ(o.status, 0) << o.output;
    // A script line acts before its own frame is counted: the dump asked for at 10 shows frame 9,
    // and the quit at 12 leaves the final dump at 11.
    EXPECT_EQ(nlohmann::json::parse(readAll(dir / "mid.json"))["frame"], 9);
    EXPECT_EQ(nlohmann::json::parse(readAll(dir / "end.json"))["frame"], 11);
}

TEST_F(AppTest, BadInputStopsWithItsStatusAndSaysWhy) {
    // Both scripts begin with a good line, so the message has to point at the second line and not
    // just the first. The other script is well formed but taps a path that does not exist, which
    // has a status of its own, 3.
    writeFile(dir / "bad.txt", "1 press 1 1\n2 fly 3 4\n");
    writeFile(dir / "path.txt", "1 press 1 1\n4 tap no/such/thing\n");
    struct Case {
        std::string args;
        int status;
        std::string says;
    } cases[] = {
        {"--fly", 2, "usage:"},
        {"--frames", 2, "usage:"},
        {"--frames many", 2, "--frames"},
        {"--input " + at("bad.txt"), 2, "line 2"},
        {"--input " + at("missing.txt"), 2, "missing.txt"},
        {"--input " + at("path.txt"), 3, "'no/such/thing'"},
        {"--frames 2000 --input " + quote(dir.string()), 2, dir.string()},  // a folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Outcome o = runTavro(headless() + " " + c.args);
        EXPECT_EQ(o.status, c.status) << o.output;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << o.output;
    }
    Outcome help = runTavro("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--dump-state FILE"), std::string::npos);
}

TEST_F(AppTest, StartFailuresExitWithStatusOneAndAMessage) {
    fs::create_directories(dir / "assets" / "library");
    writeFile(dir / "assets" / "library" / "broken.json", "{ \"symbols\": [ this is not json");
    writeFile(dir / "file", "a file where the data folder should be");
    writeFile(dir / "empty.ttc", "");
    writeFile(dir / "not-a-font.ttc", "a text file where the font should be");
    struct Case {
        std::string prefix, args, says;
    } cases[] = {
        {"TAVRO_ASSET_DIR=" + at("assets"), headless(), "broken.json"},
        {"TAVRO_FONT=" + at("no-such-font.ttf"), headless(), "no-such-font.ttf"},
        {"TAVRO_FONT=" + at("empty.ttc"), headless(), "empty.ttc"},
        {"TAVRO_FONT=" + at("not-a-font.ttc"), headless(), "not-a-font.ttc"},
        {"", "--headless --data-dir " + at("file"), (dir / "file").string()},
        // Writes that fail: a full disk.
        {"", headless() + " --screenshot /dev/full", "cannot write /dev/full"},
        {"", headless() + " --dump-state /dev/full", "cannot write /dev/full"},
        {"", headless() + " --dump-tree /dev/full", "cannot write /dev/full"},
    };
    // One frame is enough, and it ends the run soon even if a start that should fail succeeds.
    // /dev/full can be opened but refuses the data, so those cases reach the write errors and not
    // the open errors.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        Outcome o = runTavro(c.args + " --frames 1", c.prefix);
        EXPECT_EQ(o.status, 1) << o.output;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << o.output;
    }
}

// Mean difference of the colour channels of two same-sized pictures, 0..255.
double meanDifference(const fs::path& a, const fs::path& b) {
    SDL_Surface* sa = IMG_Load(a.string().c_str());
    SDL_Surface* sb = IMG_Load(b.string().c_str());
    // Starts at the largest possible difference, so a picture that is missing or of another size
    // fails any sensible limit.
    double diff = 255;
    if (sa && sb && sa->w == sb->w && sa->h == sb->h) {
        SDL_Surface* ca = SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Surface* cb = SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_ARGB8888, 0);
        double sum = 0;
        for (int y = 0; y < ca->h; ++y)
            for (int x = 0; x < ca->w; ++x) {
                // pitch is the length of a row in bytes, padding included, so a quarter of it is
                // the row's step in 32-bit pixels: with a pitch of 2560, row 2 starts at index
                // 1280.
                uint32_t pa = static_cast<uint32_t*>(ca->pixels)[y * ca->pitch / 4 + x];
                uint32_t pb = static_cast<uint32_t*>(cb->pixels)[y * cb->pitch / 4 + x];
                // Shifts 0, 8 and 16 pick blue, green and red; alpha, at 24, is left out.
                for (int shift : {0, 8, 16}) sum += std::abs(int(pa >> shift & 0xFF) - int(pb >> shift & 0xFF));
            }
        diff = sum / (3.0 * ca->w * ca->h);
        SDL_FreeSurface(ca);
        SDL_FreeSurface(cb);
    }
    if (sa) SDL_FreeSurface(sa);
    if (sb) SDL_FreeSurface(sb);
    return diff;
}

TEST_F(AppTest, DesktopWindowUnderAVirtualDisplayShowsTheStage) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // The window libraries leak a little on their own; the headless runs check ours.
    std::string lsan = "LSAN_OPTIONS=suppressions=" + quote(std::string(TAVRO_SOURCE_DIR) + "/tests/app/lsan-system.supp") +
                       ":fast_unwind_on_malloc=0";
    // SDL's own software renderer: the software GL driver of a display with no GPU deadlocks under
    // the sanitizer's slow unwinder, which the suppressions above need.
    Outcome o = runTavro("--data-dir " + at("data") + " --frames 10 --screenshot " + at("desktop.png"),
                         "xvfb-run -a -s '-screen 0 1280x1024x24' env -u SDL_VIDEODRIVER SDL_RENDER_DRIVER=software " +
                             lsan);
    ASSERT_EQ(o.status, 0) << o.output;
    EXPECT_EQ(pngSize(readAll(dir / "desktop.png")), std::make_pair(640, 960));
    ASSERT_EQ(runTavro(headless() + " --frames 10 --screenshot " + at("headless.png")).status, 0);
    // Compared by mean and not byte for byte, so slight drawing differences pass. A limit of 2 out
    // of 255 is used up once about 0.8% of the channel values are entirely wrong.
    EXPECT_LT(meanDifference(dir / "desktop.png", dir / "headless.png"), 2.0);
}

}  // namespace
