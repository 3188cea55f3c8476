#pragma once
// A master on the headless mixer and simulated clock, with its main record in a temporary
// store and an empty asset library (the effects under test bring their own sounds).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "assets/AssetLibrary.h"
#include "audio/HeadlessMixer.h"
#include "services/RecordStore.h"
#include "shell/SeMaster.h"
#include "time/Clock.h"

namespace tavro::test {

class EffectsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("tavro-effects-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "assets" / "library");
        store = std::make_unique<RecordStore>(dir / "data");
    }
    void TearDown() override {
        master.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }
    Record& mainRecord() { return store->open("tavro"); }
    SeMaster& makeMaster(AssetLibrary* lib = nullptr) {
        if (!lib) {
            emptyLibrary = AssetLibrary::load(dir / "assets");
            lib = emptyLibrary.get();
        }
        master = std::make_unique<SeMaster>(nullptr, mainRecord(), mixer, *lib);
        return *master;
    }
    // Silent PCM of the given length.
    static SoundPtr pcm(double ms) {
        auto s = std::make_shared<Sound>();
        s->samples.assign(size_t(ms * 44.1) * 2, 0);
        return s;
    }
    // Lets time pass frame by frame, delivering the mixer's reports as the runtime would.
    void runMs(int64_t ms) {
        const int64_t until = clock.millis() + ms;
        while (clock.millis() < until) {
            clock.advanceFrame(28);
            mixer.poll();
        }
    }
    const std::vector<ChannelId>& channels(std::string_view id) {
        return master->getSeSound(id)->channelList;
    }

    std::filesystem::path dir;
    SimulatedClock clock;
    HeadlessMixer mixer{clock};
    std::unique_ptr<RecordStore> store;
    std::unique_ptr<AssetLibrary> emptyLibrary;
    std::unique_ptr<SeMaster> master;
};

}  // namespace tavro::test
