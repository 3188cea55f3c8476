// Saves as the player meets them on the real, headless game: a section's entry save that the
// disk refuses shows the failure notice instead of the save mark and lands whole with the next
// save; a position whose snapshot is not complete resumes from the one before it.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/services/ReadOnlyFolder.h"
#include "display/Stage.h"
#include "runtime/Runtime.h"
#include "services/RecordStore.h"
#include "services/Services.h"
#include "services/StoreIo.h"
#include "shell/SaveNotice.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

class SaveTest : public SceneTest {
protected:
    RecordStore& store() { return m().runtime().services().store(); }
    DisplayObject& notice() { return *m().mainClip().child("saveNotice"); }
    // The frame after a save that did not land: the notice shows where the save mark would play.
    void expectTheFailureToldNextFrame(GameScene& g) {
        frames(1);
        EXPECT_FALSE(g.child<Clip>("save_mc")->isPlaying()) << "no save mark for a save that did not land";
        EXPECT_TRUE(notice().visible());
    }
};

TEST_F(SaveTest, AnEntrySaveTheDiskRefusesIsToldAndLandsWholeWithTheNextSave) {
    def(0, [](TestSection& s) { s.next = 5; });
    def(5, [](TestSection& s) { s.next = 12; });
    def(12);
    GameScene& g = play(0, 0);
    frames(100);  // the build's save mark has run out
    ASSERT_FALSE(g.child<Clip>("save_mc")->isPlaying());
    ASSERT_FALSE(notice().visible());

    store().io().failWrites(StoreIo::Fault::DiskFull);
    testing::internal::CaptureStderr();
    g.toNext();
    ASSERT_EQ(sectionNo(), 5);
    expectTheFailureToldNextFrame(g);
    frames(10);
    std::string error;
    ASSERT_TRUE(m().runtime().screenshot((dir.path() / "save-failed.png").string(), error)) << error;
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot save"), std::string::npos);
    {
        RecordStore onDisk(dir.path());  // still the whole save before the entry
        EXPECT_EQ(onDisk.open("tavro").get("sequenceNo"), 0);
        EXPECT_FALSE(onDisk.open("tavrosec5").has("initFlg"));
    }
    EXPECT_EQ(m().state().sequenceNo, 1) << "play goes on with everything in memory";

    store().io().failWrites(StoreIo::Fault::None);
    g.toNext();
    ASSERT_EQ(sectionNo(), 12);
    frames(1);
    EXPECT_TRUE(g.child<Clip>("save_mc")->isPlaying());
    frames(100);
    EXPECT_FALSE(notice().visible()) << "the notice goes by itself";
    RecordStore onDisk(dir.path());
    EXPECT_EQ(onDisk.open("tavro").get("sequenceNo"), 2);
    EXPECT_EQ(onDisk.open("tavro").get("sequenceArray")[1], 5);
    EXPECT_EQ(onDisk.open("tavro").get("sequenceArray")[2], 12);
    EXPECT_EQ(onDisk.open("tavrosec5").get("initFlg"), 1) << "the failed save came along";
    EXPECT_EQ(onDisk.open("tavrosec12").get("initFlg"), 1);
}

// save.db removed and the data folder then made read-only under the running game: the entry save
// cannot make a new file, so it is told as failed and play goes on; once the folder can be
// written, the next entry's save lands with every record, those of before the file went too.
TEST_F(SaveTest, AReadOnlyDataFolderIsToldAndTheNextSaveLandsOnceItCanBeWritten) {
    def(0, [](TestSection& s) { s.next = 5; });
    def(5, [](TestSection& s) { s.next = 12; });
    def(12);
    GameScene& g = play(0, 0);
    frames(100);
    ASSERT_FALSE(g.child<Clip>("save_mc")->isPlaying());
    for (const char* f : {"save.db", "save.db-wal", "save.db-shm"}) std::filesystem::remove(dir.path() / f);
    {
        ReadOnlyFolder readOnly(dir.path());
        if (!readOnly.active()) GTEST_SKIP() << readOnly.why();
        testing::internal::CaptureStderr();
        g.toNext();
        ASSERT_EQ(sectionNo(), 5);
        expectTheFailureToldNextFrame(g);
        frames(10);
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "save.db"));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot save"), std::string::npos);
    }
    g.toNext();
    ASSERT_EQ(sectionNo(), 12);
    frames(1);
    EXPECT_TRUE(g.child<Clip>("save_mc")->isPlaying());
    RecordStore onDisk(dir.path());
    EXPECT_EQ(onDisk.open("tavro").get("sequenceNo"), 2);
    EXPECT_EQ(onDisk.open("tavro").get("sequenceArray")[1], 5);
    EXPECT_EQ(onDisk.open("tavrosec0").get("initFlg"), 1) << "a record saved before the file went";
    EXPECT_EQ(onDisk.open("tavrosec5").get("initFlg"), 1) << "the failed save came along";
    EXPECT_EQ(onDisk.open("tavrosec12").get("initFlg"), 1);
}

// Positions 0, 1 and 2 saved at sections 0, 5 and 12; the last one's snapshot is then spoiled.
TEST_F(SaveTest, APositionWithoutACompleteSnapshotResumesFromTheOneBefore) {
    struct Case {
        const char* name;
        std::function<void(Record&)> spoil;
    };
    const std::vector<Case> cases = {
        {"missing", [](Record& so) { so.clear(); }},
        {"unfinished", [](Record& so) { so.remove("initFlg"); so.flush(); }},
    };
    def(0, [](TestSection& s) { s.next = 5; });
    def(5, [](TestSection& s) { s.next = 12; });
    def(12, [](TestSection& s) { s.next = -1; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        game = std::make_unique<Game>(caseDir.path(), Device{}, &sections);
        game->settle();
        restoreWith(m(), [&](GameState& state) {
            state.gameStartFlg = 1;
            state.startPopFlg = 1;
        });
        for (int seq : {0, 1, 2}) {
            restoreWith(m(), [&](GameState& state) {
                state.sequenceNo = seq;
                state.sectionNo = std::array{0, 5, 12}[size_t(seq)];
                state.chapterNo = 0;
                state.gaugePoint = {60 + seq, 1};
            });
            m().saveSequenceNo();
            m().savePlayData(seq);
        }
        c.spoil(*m().saveStore().sectionRecord(12));
        ASSERT_TRUE(store().sync());

        game.reset();
        testing::internal::CaptureStderr();
        game = std::make_unique<Game>(caseDir.path(), Device{}, &sections);
        game->settle();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("no complete snapshot"), std::string::npos) << err;
        EXPECT_EQ(m().state().sequenceNo, 1);
        EXPECT_EQ(m().state().sectionNo, 5);
        EXPECT_EQ(m().state().gaugePoint[0], 61);
        m().moveScene(Main::SCENE_GAME);
        settle();
        EXPECT_EQ(sectionNo(), 5) << "the continue opens the last complete position, not the prologue";
        game.reset();
    }
}

}  // namespace
}  // namespace tavro::test
