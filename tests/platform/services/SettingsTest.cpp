/*
 * Checks how settings.json and the environment become host addresses, how device facts are chosen,
 * and how life-cycle events reach their listeners. A new Settings or DeviceInfo is built after the
 * file or the variables change, so each check sees a fresh reading. The life-cycle tests append a
 * letter for each call, which shows order and number in one comparison.
 */
#include "services/Settings.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "services/DeviceInfo.h"
#include "services/Lifecycle.h"

namespace tavro {
namespace {

// Sets an environment variable for one test.
struct EnvVar {
    const char* name;
    EnvVar(const char* n, const char* value) : name(n) { setenv(n, value, 1); }
    ~EnvVar() { unsetenv(name); }
};

TEST(SettingsTest, HostsAreBaseAddressesWithTheirScheme) {
    const std::pair<const char*, const char*> cases[] = {
        {"ads.example", "https://ads.example"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {" http://127.0.0.1:8080/ \n", "http://127.0.0.1:8080"},
        {"127.0.0.1:9", "https://127.0.0.1:9"},
        {"  ", ""},
    };
    for (auto& [in, want] : cases) EXPECT_EQ(Settings::normalise(in), want) << in;
}

// Found by fuzzing settings.json: "/" came out as "https:", a base address with no host.
TEST(SettingsTest, AValueThatNamesNoHostIsUnset) {
    for (const char* in : {"/", "//", "http://", "https:///", " http:// "}) EXPECT_EQ(Settings::normalise(in), "") << in;
    // All closing slashes go, not just one.
    EXPECT_EQ(Settings::normalise("http://h//"), "http://h");
}

TEST(SettingsTest, TheEnvironmentOverridesTheFile) {
    test::TempDir dir;
    EXPECT_EQ(Settings(dir.path()).adHost(), "");  // no file, no variables: ads down
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // Settings reads it.
    std::ofstream(dir.path() / "settings.json") << R"({"adHost": "http://127.0.0.1:1", "pushHost": "push.example"})";
    Settings fromFile(dir.path());
    EXPECT_EQ(fromFile.adHost(), "http://127.0.0.1:1");
    EXPECT_EQ(fromFile.pushHost(), "https://push.example");

    EnvVar ad("TAVRO_AD_HOST", "http://127.0.0.1:2");
    EnvVar blank("TAVRO_PUSH_HOST", "");  // set but empty: the file still counts
    Settings both(dir.path());
    EXPECT_EQ(both.adHost(), "http://127.0.0.1:2");
    EXPECT_EQ(both.pushHost(), "https://push.example");

    // Opening the stream empties the old file, so the earlier push host is gone. The ad host still
    // comes from its variable, which is why only the push host is checked below.
    std::ofstream(dir.path() / "settings.json") << "[not an object";
    testing::internal::CaptureStderr();
    Settings broken(dir.path());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("settings.json"), std::string::npos);
    EXPECT_EQ(broken.pushHost(), "");
}

// A settings.json that is no regular file is named in a warning and ignored: a folder cannot be
// read and a FIFO would hold the start for ever.
TEST(SettingsTest, OnlyARegularFileIsRead) {
    namespace fs = std::filesystem;
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"link to a folder", [](const fs::path& p) { fs::create_directory_symlink(p.parent_path(), p); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        test::TempDir dir;
        const fs::path file = dir.path() / "settings.json";
        make(file);
        testing::internal::CaptureStderr();
        // Opening a FIFO to read waits for a writer, so the reading runs on its own thread and the
        // test can notice that it hangs.
        auto read = std::async(std::launch::async, [&] { return Settings(dir.path()).adHost(); });
        if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "reading the settings waits for a writer";
            // Opening the other end frees the waiting reader, and closing it ends its input.
            // Without this, read.get() would block for ever.
            close(open(file.c_str(), O_WRONLY));  // lets the reader go
        }
        EXPECT_EQ(read.get(), "");
        const std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_NE(warning.find(file.string()), std::string::npos) << warning;
        EXPECT_NE(warning.find("not a regular file"), std::string::npos) << warning;
    }
}

TEST(DeviceInfoTest, EnvironmentSetsTheFactsAndWinsOverTheMeasurement) {
    {
        DeviceInfo plain;
        EXPECT_EQ(plain.manufacturer(), "Desktop");
        // With no variable set, the measured size is used; the second half shows the variable
        // winning over the same call.
        plain.setMeasuredScreen(1920, 1080);
        EXPECT_EQ(plain.screenWidth(), 1920);
    }
    EnvVar os("TAVRO_OS", "iPhone OS");
    EnvVar maker("TAVRO_MANUFACTURER", "Maker iOS");
    EnvVar screen("TAVRO_SCREEN", "1242x2688");
    DeviceInfo d;
    d.setMeasuredScreen(1920, 1080);
    EXPECT_EQ(d.osName(), "iPhone OS");
    EXPECT_EQ(d.manufacturer(), "Maker iOS");
    EXPECT_EQ(d.screenWidth(), 1242);
    EXPECT_EQ(d.screenHeight(), 2688);

    // Both start at 1, a value no case contains, so a refused text that still wrote to w would
    // show. The bad texts include a missing side, a zero, a negative, a third number and a blank.
    int w = 1, h = 1;
    for (const char* bad : {"1242", "x2688", "1242x", "0x10", "-5x10", "12x34x5", "axb", "12 x34"})
        EXPECT_FALSE(DeviceInfo::parseSize(bad, w, h)) << bad;
    EXPECT_EQ(w, 1);
    EXPECT_TRUE(DeviceInfo::parseSize("750X1334", w, h));
    EXPECT_EQ(h, 1334);
}

TEST(LifecycleTest, OnlyChangesAreReportedInOrder) {
    Lifecycle life;
    std::string seen;
    std::vector<Lifecycle::Handle> held;
    held.push_back(life.addDeactivateListener([&] { seen += 'D'; }));
    held.push_back(life.addActivateListener([&] {
        seen += 'A';
        held.push_back(life.addActivateListener([&] { seen += 'a'; }));  // added while running: from the next time
    }));
    held.push_back(life.addExitingListener([&] { seen += 'X'; }));
    life.emitActivate();  // already active
    life.emitDeactivate();
    life.emitDeactivate();
    life.emitActivate();
    life.emitDeactivate();
    life.emitActivate();
    life.emitExiting();
    life.emitExiting();
    // The first activate is silent because the life cycle starts active, and repeats are dropped.
    // The first A registers an 'a' listener that runs only at the next activation; that one
    // registers another, which has no turn before the single X.
    EXPECT_EQ(seen, "DADAaX");
}

// A listener that lets go of another during the event keeps it from being called; handles that
// outlive the life cycle let go of nothing.
TEST(LifecycleTest, ListenersGoWithTheirHandles) {
    auto life = std::make_unique<Lifecycle>();
    std::string seen;
    // Declared before first, so that the listener below can capture it and let it go during the
    // event.
    Lifecycle::Handle second;
    Lifecycle::Handle first = life->addDeactivateListener([&] {
        seen += '1';
        second.reset();
    });
    second = life->addDeactivateListener([&] { seen += '2'; });
    Lifecycle::Handle exiting = life->addExitingListener([&] { seen += 'X'; });
    life->emitDeactivate();
    exiting.reset();
    life->emitExiting();
    // Neither '2' nor 'X' appears: one handle was reset during its event, the other before it.
    EXPECT_EQ(seen, "1");
    EXPECT_TRUE(first.attached());
    life.reset();
    // The handle notices that its life cycle is gone, so its own destructor later has nothing to
    // detach from.
    EXPECT_FALSE(first.attached());
}

}  // namespace
}  // namespace tavro
