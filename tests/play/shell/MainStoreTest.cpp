// Progress in the save store: section snapshots saved and restored, records never written,
// the bounds of every save, what survives a restart, and records damaged on disk.
#include "support/MainFixture.h"

#include <climits>

#include "services/RecordStore.h"

namespace tavro::test {
namespace {

class MainStore : public ::testing::Test {
protected:
    MainStore() { registerSections(sections, {0, 5, 12, 21, 100}); }
    std::unique_ptr<Game> launch() { return std::make_unique<Game>(dir.path(), Device{}, &sections); }

    // Play state that differs from a new game in every field a snapshot holds.
    static void playSomething(Main& m) {
        m.chapterNo = 1;
        m.sectionNo = 5;
        m.gaugePoint = {70, 20};
        m.gaugeAddPoint = {5, -3};
        m.talkDataArray1 = {{1, "おはよう", 1}, {0, "うん", 0}};
        m.talkDataArray2 = {{2, "ねえ", 0}};
        m.kidokuMemory = {0, 2, 1};
        m.gaugeModeStat = 2;
        m.smaphoModeStat = 2;
        m.flagManager->setObjStat("Section5", 1);
    }

    SectionClasses sections;
    TempDir dir;
};

TEST_F(MainStore, RecordsAreOpenedOnlyForRegisteredSections) {
    auto g = launch();
    const auto& so = g->m().so_section;
    ASSERT_EQ(so.size(), 1500u);
    EXPECT_EQ(std::count_if(so.begin(), so.end(), [](Record* r) { return r != nullptr; }), 5);
    ASSERT_TRUE(so[100]);
    EXPECT_EQ(so[100]->name(), "tavrosec100");
    EXPECT_FALSE(so[6]);
}

TEST_F(MainStore, SnapshotRoundTripBringsThePlayStateBackButNotTheItems) {
    auto g = launch();
    Main& m = g->m();
    playSomething(m);
    m.itemManager->addItem(3);
    ASSERT_TRUE(m.savePlayData(2));
    EXPECT_EQ(m.sequenceArray[2], 5);
    EXPECT_EQ(g->record().get("sequenceArray")[2], 5);

    m.chapterNo = 4;
    m.sectionNo = 12;
    m.gaugePoint = {1, 99};
    m.gaugeAddPoint = {0, 0};
    m.talkDataArray1.clear();
    m.talkDataArray2 = {{2, "別の話", 1}};
    m.kidokuMemory = {0, 0, 0};
    m.gaugeModeStat = m.smaphoModeStat = 1;
    m.flagManager->setObjStat("Section5", 2);
    m.itemManager->addItem(7);

    ASSERT_TRUE(m.loadPlayData(2));
    EXPECT_EQ(m.sequenceNo, 2);
    EXPECT_EQ(m.chapterNo, 1);
    EXPECT_EQ(m.sectionNo, 5);
    EXPECT_EQ(m.gaugePoint, (std::array<int, 2>{70, 20}));
    EXPECT_EQ(m.gaugeAddPoint, (std::array<int, 2>{5, -3}));
    ASSERT_EQ(m.talkDataArray1.size(), 2u);
    EXPECT_EQ(m.talkDataArray1[0].msg, "おはよう");
    EXPECT_EQ(m.talkDataArray1[0].charaNo, 1);
    EXPECT_EQ(m.talkDataArray1[1].kidokuFlg, 0);
    ASSERT_EQ(m.talkDataArray2.size(), 1u);
    EXPECT_EQ(m.talkDataArray2[0].msg, "ねえ");
    EXPECT_EQ(m.kidokuMemory, (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(m.gaugeModeStat, 2);
    EXPECT_EQ(m.smaphoModeStat, 2);
    EXPECT_EQ(m.flagManager->getObjStat("Section5"), 1);
    EXPECT_TRUE(m.itemManager->isExistItem(7)) << "items live in the main record only";

    // The live gauges never share storage with the record.
    m.addCharaP(Main::CHARA_NO_KANO, 10);
    EXPECT_EQ(m.so_section[5]->get("gaugePoint")[0], 70);
}

TEST_F(MainStore, SnapshotOfTheSavedPositionIsRestoredAtTheNextLaunch) {
    {
        auto g = launch();
        Main& m = g->m();
        playSomething(m);
        m.sequenceNo = 2;
        m.saveSequenceNo();
        ASSERT_TRUE(m.savePlayData(2));
        m.textSpeed = 0;
        m.setTextSpeed();
    }
    auto g = launch();
    Main& m = g->m();
    EXPECT_EQ(m.sequenceNo, 2);
    EXPECT_EQ(m.sectionNo, 5);
    EXPECT_EQ(m.gaugePoint, (std::array<int, 2>{70, 20}));
    EXPECT_EQ(m.flagManager->getObjStat("Section5"), 1);
    EXPECT_EQ(m.textSpeed, 0) << "a stored 0 is taken at start-up";
}

TEST_F(MainStore, NeverWrittenRecordResetsPositionModesAndFlagsButKeepsGaugesAndChats) {
    auto g = launch();
    Main& m = g->m();
    playSomething(m);
    ASSERT_FALSE(m.so_section[12]->has("initFlg"));
    ASSERT_TRUE(m.loadSectionData(12));
    EXPECT_EQ(m.chapterNo, 0);
    EXPECT_EQ(m.sectionNo, -1);
    EXPECT_EQ(m.gaugeModeStat, 1);
    EXPECT_EQ(m.smaphoModeStat, 1);
    EXPECT_EQ(m.flagManager->getObjStat("Section5"), 0);
    EXPECT_EQ(m.gaugePoint, (std::array<int, 2>{70, 20}));
    EXPECT_EQ(m.gaugeAddPoint, (std::array<int, 2>{5, -3}));
    EXPECT_EQ(m.talkDataArray1.size(), 2u);
    EXPECT_EQ(m.kidokuMemory, (std::vector<int>{0, 2, 1}));
    const Record& so = *m.so_section[12];
    EXPECT_EQ(so.get("initFlg"), 1);
    EXPECT_EQ(so.get("gaugePoint"), (nlohmann::json{70, 20}));
    EXPECT_EQ(so.get("sectionNo"), -1);
}

TEST_F(MainStore, FreshStoreHasNothingAtPositionZero) {
    auto g = launch();
    Main& m = g->m();
    EXPECT_FALSE(m.loadPlayData(0));
    EXPECT_EQ(m.sequenceNo, 0);
}

TEST_F(MainStore, LoadingAnEmptyPositionStillMovesThePlayThere) {
    auto g = launch();
    Main& m = g->m();
    m.sequenceNo = 4;
    EXPECT_FALSE(m.loadPlayData(9));
    EXPECT_EQ(m.sequenceNo, 9);
}

TEST_F(MainStore, OutOfBoundsAndUnknownSectionsChangeNothing) {
    auto g = launch();
    Main& m = g->m();
    m.sequenceNo = 4;
    EXPECT_FALSE(m.savePlayData(275));
    EXPECT_FALSE(m.savePlayData(-1));
    EXPECT_FALSE(m.loadPlayData(-1));
    EXPECT_FALSE(m.loadPlayData(275));
    EXPECT_EQ(m.sequenceNo, 4);
    for (int sec : {-1, 6, 1500}) {
        SCOPED_TRACE(sec);
        EXPECT_FALSE(m.saveSectionData(sec));
        EXPECT_FALSE(m.clearSectionData(sec));
        EXPECT_FALSE(m.loadSectionData(sec));
    }
    struct Row {
        const char* what;
        std::function<bool(int)> save;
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
    EXPECT_TRUE(m.saveSecInFlg(12));
    EXPECT_TRUE(m.saveStillClear(18));
    EXPECT_TRUE(m.saveEndReviewFlg(0));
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
        so.set("initFlg", 1);
        so.set("textSpeed", 7);      // past the speed table
        so.set("sequenceNo", 9999);  // past the play sequence
        so.set("gameStartFlg", 0);   // below its bound: keeps the default
        so.set("reviewAnke", 2);
        so.set("sequenceArray", {5});
        so.set("stillClearFlg", "broken");
        so.set("secInFlgArray", {1, 0, 1});
        so.set("itemArray", {4, 4, 99, 2});
        so.flush();
        Record& sec = store.open("tavrosec5");
        sec.set("initFlg", 1);
        sec.set("sectionNo", 5);
        sec.set("td_MsgArray1", {"a", "b", "c"});
        sec.set("td_ChNoArray1", {1, 0});
        sec.set("td_kidokuFlgArray1", {1, 1, 1});
        sec.set("kidokuMemory", nlohmann::json::array());
        sec.flush();
    }
    auto g = launch();
    Main& m = g->m();
    EXPECT_EQ(m.textSpeed, 2);
    EXPECT_EQ(m.sequenceNo, 0);
    EXPECT_EQ(m.gameStartFlg, 0);
    EXPECT_EQ(m.reviewAnke, 2);
    ASSERT_EQ(m.sequenceArray.size(), 275u);
    EXPECT_EQ(m.sequenceArray[0], 5);
    EXPECT_EQ(m.sequenceArray[274], -1);
    EXPECT_EQ(m.stillClearFlg, std::vector<int>(19, 0));
    ASSERT_EQ(m.secInFlgArray.size(), 1500u);
    EXPECT_EQ(m.secInFlgArray[2], 1);
    EXPECT_EQ(m.itemManager->itemArray[0], 4);
    EXPECT_EQ(m.itemManager->itemArray[1], 2);
    // Position 0 holds section 5, whose snapshot was restored at start-up.
    EXPECT_EQ(m.sectionNo, 5);
    ASSERT_EQ(m.talkDataArray1.size(), 2u) << "built from the shortest of the three arrays";
    EXPECT_EQ(m.talkDataArray1[1].msg, "b");
    EXPECT_EQ(m.kidokuMemory, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(m.saveStillClear(18)) << "entry saves work on the repaired arrays";
}

// A main record that was never initialised is created anew: it ends with the keys a new store's
// record holds and nothing left over, in this run and the next.
TEST_F(MainStore, UninitialisedRecordIsCreatedAnewWithoutItsOldKeys) {
    nlohmann::json freshKeys = nlohmann::json::array();
    {
        TempDir other;
        Game fresh(other.path(), Device{}, &sections);
        for (const auto& [key, value] : fresh.m().mainRecord().data().items()) freshKeys.push_back(key);
    }
    {
        RecordStore store(dir.path());
        Record& so = store.open("tavro");
        so.set("initFlg", 0);
        so.set("textSpeed", 3);
        so.set("tutoFlg", 1);
        so.set("itemTutoFlg", 1);
        so.set("reviewAnke", 2);
        so.set("leftOver", "x");
        so.flush();
    }
    for (int run = 0; run < 2; ++run) {
        auto g = launch();
        Main& m = g->m();
        EXPECT_EQ(m.textSpeed, 2) << run;
        EXPECT_EQ(m.tutoFlg, 0) << run;
        EXPECT_EQ(m.itemTutoFlg, 0) << run;
        EXPECT_EQ(m.reviewAnke, 0) << run;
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
        int chara, add, before, after;
    } rows[] = {{1, 30, 90, 100}, {2, -5, 1, 0}, {1, -10, 40, 30}, {0, 10, 50, 50}, {3, 10, 50, 50}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.chara << " " << r.add);
        m.gaugePoint = {r.before, r.before};
        m.addCharaP(r.chara, r.add);
        const int index = r.chara == 2 ? 1 : 0;
        EXPECT_EQ(m.gaugePoint[size_t(index)], r.after);
        EXPECT_EQ(m.gaugePoint[size_t(1 - index)], r.before);
    }

    // A tampered snapshot's gauges are bounded when read, so committing its forecast cannot overflow.
    struct Stored {
        nlohmann::json points, adds;
        std::array<int, 2> gauge, forecast, committed;
    } stored[] = {
        {{INT_MAX, INT_MIN}, {INT_MAX, INT_MIN}, {100, 0}, {100, -100}, {100, 0}},
        {{INT_MIN, 1e300}, {INT_MIN, INT_MAX}, {0, 100}, {-100, 100}, {0, 100}},
        {{-1, 101}, {-101, 101}, {0, 100}, {-100, 100}, {0, 100}},
        {{70, 20}, {5, -3}, {70, 20}, {5, -3}, {75, 17}},
    };
    Record& so = *m.so_section[5];
    for (const Stored& s : stored) {
        SCOPED_TRACE(s.points.dump() + " " + s.adds.dump());
        so.set("initFlg", 1);
        so.set("gaugePoint", s.points);
        so.set("gaugeAddPoint", s.adds);
        ASSERT_TRUE(m.loadSectionData(5));
        EXPECT_EQ(m.gaugePoint, s.gauge);
        EXPECT_EQ(m.gaugeAddPoint, s.forecast);
        m.addCharaP(Main::CHARA_NO_KANO, m.gaugeAddPoint[0]);
        m.addCharaP(Main::CHARA_NO_GAL, m.gaugeAddPoint[1]);
        EXPECT_EQ(m.gaugePoint, s.committed);
    }

    m.changeGaugeMode(5);
    EXPECT_EQ(m.gaugeModeStat, 2);
    m.changeSmaphoMode(0);
    EXPECT_EQ(m.smaphoModeStat, 1);
}

}  // namespace
}  // namespace tavro::test
