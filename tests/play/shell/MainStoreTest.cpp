// Progress in the save store: section snapshots saved and restored, records never written,
// the bounds of every save, what survives a restart, and records damaged on disk.
#include "support/MainFixture.h"

#include <climits>

#include "services/RecordStore.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

// Tests of what the save store keeps, run through a real Game on a temporary directory. Each test
// launches a Game on the same directory, so ending one and launching another acts as a restart
// that sees only what reached the disk. Some tests change the play state with restoreWith, save,
// overwrite and load again; others write raw records through a RecordStore before the launch to
// see how start-up reads them. Snapshots live in one record per section, while the play sequence,
// clear flags and items live in the main record.
class MainStore : public ::testing::Test {
protected:
    MainStore() { registerSections(sections, {0, 5, 12, 21, 100}); }
    // The game gets the address of the fixture's section table. Tests hold the game in a local, so
    // it is destroyed before the table and the directory.
    std::unique_ptr<Game> launch() { return std::make_unique<Game>(dir.path(), Device{}, &sections); }

    // Play state that differs from a new game in every field a snapshot holds.
    static void playSomething(Main& m) {
        restoreWith(m, [&](GameState& state) {
            state.chapterNo = 1;
            state.sectionNo = 5;
            state.gaugePoint = {70, 20};
            state.gaugeAddPoint = {5, -3};
            state.talkDataArray1 = {{1, "おはよう", 1}, {0, "うん", 0}};
            state.talkDataArray2 = {{2, "ねえ", 0}};
            state.kidokuMemory = {0, 2, 1};
            state.gaugeModeStat = 2;
            state.smaphoModeStat = 2;
        });
        // The object flag is set through the flag manager rather than in the edit above, yet it
        // belongs to the snapshot and must come back with it.
        m.flagManager()->setObjStat("Section5", 1);
    }

    SectionClasses sections;
    TempDir dir;
};

TEST_F(MainStore, RecordsAreOpenedOnlyForRegisteredSections) {
    auto g = launch();
    const SaveStore& store = g->m().saveStore();
    int opened = 0;
    // The loop starts one below the first section number and ends one past the last, 1499, so both
    // edges are probed. Each non-null record adds 1.
    for (int n = -1; n <= 1500; ++n) opened += store.sectionRecord(n) != nullptr;
    EXPECT_EQ(opened, 5);
    ASSERT_TRUE(store.sectionRecord(100));
    EXPECT_EQ(store.sectionRecord(100)->name(), "tavrosec100");
    EXPECT_FALSE(store.sectionRecord(6));
}

TEST_F(MainStore, SnapshotRoundTripBringsThePlayStateBackButNotTheItems) {
    auto g = launch();
    Main& m = g->m();
    playSomething(m);
    m.itemManager()->addItem(3);
    ASSERT_TRUE(m.savePlayData(2));
    // Saving at position 2 also enters the current section, 5, in the play sequence. A later load
    // of position 2 finds its snapshot through that entry, in the live state and in the main
    // record alike.
    EXPECT_EQ(m.state().sequenceArray[2], 5);
    EXPECT_EQ(g->record().get("sequenceArray")[2], 5);

    // Every field is overwritten with another value, so a field the load skipped would show up
    // instead of passing on leftovers.
    restoreWith(m, [&](GameState& state) {
        state.chapterNo = 4;
        state.sectionNo = 12;
        state.gaugePoint = {1, 99};
        state.gaugeAddPoint = {0, 0};
        state.talkDataArray1.clear();
        state.talkDataArray2 = {{2, "別の話", 1}};
        state.kidokuMemory = {0, 0, 0};
        state.gaugeModeStat = state.smaphoModeStat = 1;
    });
    m.flagManager()->setObjStat("Section5", 2);
    // Added after the save, so a load that also rolled back the items would lose it.
    m.itemManager()->addItem(7);

    ASSERT_TRUE(m.loadPlayData(2));
    EXPECT_EQ(m.state().sequenceNo, 2);
    EXPECT_EQ(m.state().chapterNo, 1);
    EXPECT_EQ(m.state().sectionNo, 5);
    EXPECT_EQ(m.state().gaugePoint, (std::array<int, 2>{70, 20}));
    EXPECT_EQ(m.state().gaugeAddPoint, (std::array<int, 2>{5, -3}));
    ASSERT_EQ(m.state().talkDataArray1.size(), 2u);
    EXPECT_EQ(m.state().talkDataArray1[0].msg, "おはよう");
    EXPECT_EQ(m.state().talkDataArray1[0].charaNo, 1);
    EXPECT_EQ(m.state().talkDataArray1[1].kidokuFlg, 0);
    ASSERT_EQ(m.state().talkDataArray2.size(), 1u);
    EXPECT_EQ(m.state().talkDataArray2[0].msg, "ねえ");
    EXPECT_EQ(m.state().kidokuMemory, (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(m.state().gaugeModeStat, 2);
    EXPECT_EQ(m.state().smaphoModeStat, 2);
    EXPECT_EQ(m.flagManager()->getObjStat("Section5"), 1);
    EXPECT_TRUE(m.itemManager()->isExistItem(7)) << "items live in the main record only";

    // The live gauges never share storage with the record.
    m.addCharaP(Main::CHARA_NO_KANO, 10);
    // The call above takes the live gauge from 70 to 80; the record must still read 70.
    EXPECT_EQ(m.saveStore().sectionRecord(5)->get("gaugePoint")[0], 70);
}

TEST_F(MainStore, SnapshotOfTheSavedPositionIsRestoredAtTheNextLaunch) {
    {
        // The inner scope destroys this game before the next launch opens the same directory.
        auto g = launch();
        Main& m = g->m();
        playSomething(m);
        // The next launch restores the snapshot of the stored position, so the position has to be
        // saved as well as the snapshot: position 2 leads to section 5.
        restoreWith(m, [&](GameState& state) { state.sequenceNo = 2; });
        m.saveSequenceNo();
        ASSERT_TRUE(m.savePlayData(2));
        restoreWith(m, [&](GameState& state) { state.textSpeed = 0; });
        m.setTextSpeed();
    }
    auto g = launch();
    Main& m = g->m();
    EXPECT_EQ(m.state().sequenceNo, 2);
    EXPECT_EQ(m.state().sectionNo, 5);
    EXPECT_EQ(m.state().gaugePoint, (std::array<int, 2>{70, 20}));
    EXPECT_EQ(m.flagManager()->getObjStat("Section5"), 1);
    EXPECT_EQ(m.state().textSpeed, 0) << "a stored 0 is taken at start-up";
}

TEST_F(MainStore, NeverWrittenRecordResetsPositionModesAndFlagsButKeepsGaugesAndChats) {
    auto g = launch();
    Main& m = g->m();
    playSomething(m);
    // Section 12 is registered but was never saved, so its record exists without initFlg. That
    // missing key selects the reset path.
    ASSERT_FALSE(m.saveStore().sectionRecord(12)->has("initFlg"));
    ASSERT_TRUE(m.loadSectionData(12));
    EXPECT_EQ(m.state().chapterNo, 0);
    EXPECT_EQ(m.state().sectionNo, -1);
    EXPECT_EQ(m.state().gaugeModeStat, 1);
    EXPECT_EQ(m.state().smaphoModeStat, 1);
    EXPECT_EQ(m.flagManager()->getObjStat("Section5"), 0);
    EXPECT_EQ(m.state().gaugePoint, (std::array<int, 2>{70, 20}));
    EXPECT_EQ(m.state().gaugeAddPoint, (std::array<int, 2>{5, -3}));
    EXPECT_EQ(m.state().talkDataArray1.size(), 2u);
    EXPECT_EQ(m.state().kidokuMemory, (std::vector<int>{0, 2, 1}));
    const Record& so = *m.saveStore().sectionRecord(12);
    // The load itself initialises the record. It stores the state as it stands after the reset:
    // the gauges that were kept, 70 and 20, with the section number already back at -1.
    EXPECT_EQ(so.get("initFlg"), 1);
    EXPECT_EQ(so.get("gaugePoint"), (nlohmann::json{70, 20}));
    EXPECT_EQ(so.get("sectionNo"), -1);
}

TEST_F(MainStore, FreshStoreHasNothingAtPositionZero) {
    auto g = launch();
    Main& m = g->m();
    EXPECT_FALSE(m.loadPlayData(0));
    EXPECT_EQ(m.state().sequenceNo, 0);
}

TEST_F(MainStore, LoadingAnEmptyPositionStillMovesThePlayThere) {
    auto g = launch();
    Main& m = g->m();
    restoreWith(m, [&](GameState& state) { state.sequenceNo = 4; });
    // False here means that there was nothing to restore, not that nothing changed: 9 is a valid
    // position, so the play moves to it. An out-of-bounds position leaves the number alone.
    EXPECT_FALSE(m.loadPlayData(9));
    EXPECT_EQ(m.state().sequenceNo, 9);
}

TEST_F(MainStore, OutOfBoundsAndUnknownSectionsChangeNothing) {
    auto g = launch();
    Main& m = g->m();
    restoreWith(m, [&](GameState& state) { state.sequenceNo = 4; });
    // Positions run from 0 to 274, so 275 is the first one past the end.
    EXPECT_FALSE(m.savePlayData(275));
    EXPECT_FALSE(m.savePlayData(-1));
    EXPECT_FALSE(m.loadPlayData(-1));
    EXPECT_FALSE(m.loadPlayData(275));
    EXPECT_EQ(m.state().sequenceNo, 4);
    // One number below the range, one inside it but not registered, and one past the end.
    for (int sec : {-1, 6, 1500}) {
        SCOPED_TRACE(sec);
        EXPECT_FALSE(m.saveStore().saveSectionData(m.state(), sec));
        EXPECT_FALSE(m.saveStore().clearSectionData(m.state(), sec));
        EXPECT_FALSE(m.loadSectionData(sec));
    }
    struct Row {
        const char* what;
        std::function<bool(int)> save;
        // The first index past the end of each array; with 19 stills, for example, 18 is the last
        // valid one.
        int bad;
    } rows[] = {
        {"still", [&](int n) { return m.saveStillClear(n); }, 19},
        {"bad end", [&](int n) { return m.saveBadEndClear(n); }, 6},
        {"ending", [&](int n) { return m.saveEndClear(n); }, 6},
        {"review prompt", [&](int n) { return m.saveEndReviewFlg(n); }, 6},
        {"visited", [&](int n) { return m.saveSecInFlg(n); }, 1500},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(r.save(-1));
        EXPECT_FALSE(r.save(r.bad));
    }
}

TEST_F(MainStore, FlagSavesReportOnlyTheFirstTimeExceptVisits) {
    auto g = launch();
    Main& m = g->m();
    EXPECT_TRUE(m.saveEndClear(3));
    EXPECT_FALSE(m.saveEndClear(3));
    EXPECT_TRUE(m.saveSecInFlg(12));
    // A repeated visit still reports true, whereas the repeated ending above reports false.
    EXPECT_TRUE(m.saveSecInFlg(12));
    EXPECT_TRUE(m.saveStillClear(18));
    EXPECT_TRUE(m.saveEndReviewFlg(0));
    // The game is still running, so its changes must be written out before a second store on the
    // same directory can read them from the files.
    g->rt->services().store().sync();
    RecordStore onDisk(dir.path());
    const Record& so = onDisk.open("tavro");
    EXPECT_EQ(so.get("endClearFlg")[3], 1);
    EXPECT_EQ(so.get("secInFlgArray")[12], 1);
    EXPECT_EQ(so.get("stillClearFlg")[18], 1);
    EXPECT_EQ(so.get("endReviewPopFlg")[0], 1);
}

TEST_F(MainStore, StartUpTakesStoredKeysOnlyWithinTheirBounds) {
    {
        RecordStore store(dir.path());
        Record& so = store.open("tavro");
        // Without this mark the record would count as uninitialised and be created anew, and none
        // of the values below would be examined.
        so.set("initFlg", 1);
        so.set("textSpeed", 7);      // past the speed table
        so.set("sequenceNo", 9999);  // past the play sequence
        so.set("gameStartFlg", 0);   // below its bound: keeps the default
        so.set("reviewAnke", 2);
        so.set("sequenceArray", {5});
        so.set("stillClearFlg", "broken");
        so.set("secInFlgArray", {1, 0, 1});
        // The repeated 4 and the 99 are dropped and the rest close up, which leaves 4 and 2 in the
        // first two slots.
        so.set("itemArray", {4, 4, 99, 2});
        so.flush();
        Record& sec = store.open("tavrosec5");
        sec.set("initFlg", 1);
        sec.set("sectionNo", 5);
        // The three arrays describe the same chat lines, but with lengths 3, 2 and 3. Only the
        // first two lines are complete, so "c" is left out.
        sec.set("td_MsgArray1", {"a", "b", "c"});
        sec.set("td_ChNoArray1", {1, 0});
        sec.set("td_kidokuFlgArray1", {1, 1, 1});
        sec.set("kidokuMemory", nlohmann::json::array());
        sec.flush();
    }
    auto g = launch();
    Main& m = g->m();
    EXPECT_EQ(m.state().textSpeed, 2);
    EXPECT_EQ(m.state().sequenceNo, 0);
    EXPECT_EQ(m.state().gameStartFlg, 0);
    EXPECT_EQ(m.state().reviewAnke, 2);
    // A short array keeps its stored entries and is filled up to full length, here with -1 for an
    // empty position. An entry of the wrong type, such as the string above, is replaced by a full
    // array of zeros.
    ASSERT_EQ(m.state().sequenceArray.size(), 275u);
    EXPECT_EQ(m.state().sequenceArray[0], 5);
    EXPECT_EQ(m.state().sequenceArray[274], -1);
    EXPECT_EQ(m.state().stillClearFlg, std::vector<int>(19, 0));
    ASSERT_EQ(m.state().secInFlgArray.size(), 1500u);
    EXPECT_EQ(m.state().secInFlgArray[2], 1);
    EXPECT_EQ(m.itemManager()->itemArray[0], 4);
    EXPECT_EQ(m.itemManager()->itemArray[1], 2);
    // Position 0 holds section 5, whose snapshot was restored at start-up.
    EXPECT_EQ(m.state().sectionNo, 5);
    ASSERT_EQ(m.state().talkDataArray1.size(), 2u) << "built from the shortest of the three arrays";
    EXPECT_EQ(m.state().talkDataArray1[1].msg, "b");
    EXPECT_EQ(m.state().kidokuMemory, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(m.saveStillClear(18)) << "entry saves work on the repaired arrays";
}

// A main record that was never initialised is created anew: it ends with the keys a new store's
// record holds and nothing left over, in this run and the next.
TEST_F(MainStore, UninitialisedRecordIsCreatedAnewWithoutItsOldKeys) {
    nlohmann::json freshKeys = nlohmann::json::array();
    {
        TempDir other;
        Game fresh(other.path(), Device{}, &sections);
        // A nlohmann::json object iterates in key order, so the two key lists can be compared
        // directly, whatever order the keys were written in.
        for (const auto& [key, value] : fresh.m().mainRecord().data().items()) freshKeys.push_back(key);
    }
    {
        RecordStore store(dir.path());
        Record& so = store.open("tavro");
        // The 0 marks the record as uninitialised even though it holds other keys with plausible
        // values.
        so.set("initFlg", 0);
        so.set("textSpeed", 3);
        so.set("tutoFlg", 1);
        so.set("itemTutoFlg", 1);
        so.set("reviewAnke", 2);
        so.set("leftOver", "x");
        so.flush();
    }
    // The first run recreates the record; the second reads what the first left on disk, so old
    // keys that were only hidden in memory would return there.
    for (int run = 0; run < 2; ++run) {
        auto g = launch();
        Main& m = g->m();
        EXPECT_EQ(m.state().textSpeed, 2) << run;
        EXPECT_EQ(m.state().tutoFlg, 0) << run;
        EXPECT_EQ(m.state().itemTutoFlg, 0) << run;
        EXPECT_EQ(m.state().reviewAnke, 0) << run;
        nlohmann::json keys = nlohmann::json::array();
        for (const auto& [key, value] : m.mainRecord().data().items()) keys.push_back(key);
        EXPECT_EQ(keys, freshKeys) << run;
        EXPECT_EQ(m.mainRecord().get("initFlg"), 1);
    }
}

TEST_F(MainStore, GaugesAndModesStayWithinTheirBounds) {
    auto g = launch();
    Main& m = g->m();
    struct Row {
        // 90 + 30 stops at 100 and 1 - 5 stops at 0. Characters 0 and 3 have no gauge, so both
        // values stay at 50.
        int chara, add, before, after;
    } rows[] = {{1, 30, 90, 100}, {2, -5, 1, 0}, {1, -10, 40, 30}, {0, 10, 50, 50}, {3, 10, 50, 50}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.chara << " " << r.add);
        restoreWith(m, [&](GameState& state) { state.gaugePoint = {r.before, r.before}; });
        m.addCharaP(r.chara, r.add);
        const int index = r.chara == 2 ? 1 : 0;
        EXPECT_EQ(m.state().gaugePoint[size_t(index)], r.after);
        // Both gauges start from the same value, so a change to the wrong one is noticed.
        EXPECT_EQ(m.state().gaugePoint[size_t(1 - index)], r.before);
    }

    // A tampered snapshot's gauges are bounded when read, so committing its forecast cannot overflow.
    struct Stored {
        nlohmann::json points, adds;
        // Gauges are held to 0..100 and forecasts to -100..100 on reading. In the first row
        // INT_MAX and INT_MIN become 100 and 0, and committing 100 and -100 leaves them there. The
        // last row is within bounds and is only added up: 70 + 5 = 75 and 20 - 3 = 17.
        std::array<int, 2> gauge, forecast, committed;
    } stored[] = {
        {{INT_MAX, INT_MIN}, {INT_MAX, INT_MIN}, {100, 0}, {100, -100}, {100, 0}},
        {{INT_MIN, 1e300}, {INT_MIN, INT_MAX}, {0, 100}, {-100, 100}, {0, 100}},
        {{-1, 101}, {-101, 101}, {0, 100}, {-100, 100}, {0, 100}},
        {{70, 20}, {5, -3}, {70, 20}, {5, -3}, {75, 17}},
    };
    Record& so = *m.saveStore().sectionRecord(5);
    for (const Stored& s : stored) {
        SCOPED_TRACE(s.points.dump() + " " + s.adds.dump());
        // Marks the snapshot as written; otherwise the load would take the reset path, which keeps
        // the live gauges and ignores the stored ones.
        so.set("initFlg", 1);
        so.set("gaugePoint", s.points);
        so.set("gaugeAddPoint", s.adds);
        ASSERT_TRUE(m.loadSectionData(5));
        EXPECT_EQ(m.state().gaugePoint, s.gauge);
        EXPECT_EQ(m.state().gaugeAddPoint, s.forecast);
        m.addCharaP(Main::CHARA_NO_KANO, m.state().gaugeAddPoint[0]);
        m.addCharaP(Main::CHARA_NO_GAL, m.state().gaugeAddPoint[1]);
        EXPECT_EQ(m.state().gaugePoint, s.committed);
    }

    // A mode outside 1..2 ends at the nearer bound: 5 gives 2, and 0 below gives 1.
    m.changeGaugeMode(5);
    EXPECT_EQ(m.state().gaugeModeStat, 2);
    m.changeSmaphoMode(0);
    EXPECT_EQ(m.state().smaphoModeStat, 1);
}

}  // namespace
}  // namespace tavro::test
