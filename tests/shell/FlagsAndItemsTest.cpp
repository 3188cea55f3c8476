/*
 * Exercises the flag and item singletons together with the records they are saved to. The two
 * managers outlive a single test, so the fixture empties them in SetUp and gives each test a fresh
 * store in its own directory. Tests change the live state, save or load it through a Record, and
 * compare the managers' arrays directly. Loading depends on the record's initFlg: when it is set
 * the stored lists are checked and taken over, and when it is missing the managers write to the
 * record instead.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "services/RecordStore.h"
#include "shell/FlagManager.h"
#include "shell/IllegalOperationError.h"
#include "shell/ItemManager.h"

using namespace tavro;
namespace fs = std::filesystem;

namespace {
class ShellStores : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tavro-shell-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        store = std::make_unique<RecordStore>(dir);
        flags.delAllObjStat();
        items.delAllItem();
    }
    void TearDown() override {
        store.reset();
        fs::remove_all(dir);
    }
    // Builds the expected item array: the held items first, then zeros for free slots up to the
    // panel's full size.
    std::vector<int> slots(std::initializer_list<int> held) {
        std::vector<int> v(held);
        v.resize(ItemManager::ITEM_PANEL_MAX, 0);
        return v;
    }
    fs::path dir;
    std::unique_ptr<RecordStore> store;
    FlagManager& flags = FlagManager::getInstance();
    ItemManager& items = ItemManager::getInstance();
};
}  // namespace

TEST_F(ShellStores, SingletonsRefuseASecondConstruction) {
    try {
        // The fixture has already called getInstance(), so an instance exists and this constructor
        // must throw.
        FlagManager second;
        FAIL() << "a second FlagManager was made";
    } catch (const IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "Please call \"FlagManager.getInstance()\" to get the instance.");
    }
    EXPECT_THROW(ItemManager{}, IllegalOperationError);
    EXPECT_EQ(&FlagManager::getInstance(), &flags);
}

TEST_F(ShellStores, FlagsKeepOneEntryPerKeyAndReadZeroWhenAbsent) {
    EXPECT_EQ(flags.getObjStat("Section12"), 0);
    flags.setObjStat("Section12", 2);
    flags.setObjStat("Section35", 1);
    // Setting a known key again changes its value in place. Section12 keeps the first position,
    // and a value of 0 stays as an entry instead of removing the key.
    flags.setObjStat("Section12", 0);
    EXPECT_EQ(flags.dicKeyArray, (std::vector<std::string>{"Section12", "Section35"}));
    EXPECT_EQ(flags.dicStatArray, (std::vector<int>{0, 1}));
    flags.delAllObjStat();
    EXPECT_EQ(flags.getObjStat("Section35"), 0);
}

TEST_F(ShellStores, ASnapshotBringsAnEarlierChoiceBack) {
    Record& sec = store->open("tavrosec5");
    sec.set("initFlg", 1);
    flags.setObjStat("Section5", 1);
    flags.saveFlag(sec);
    flags.setObjStat("Section5", 2);
    // The live value is 2 by now, and the stored 1 replaces it because the record carries initFlg.
    flags.loadFlag(sec);
    EXPECT_EQ(flags.getObjStat("Section5"), 1);

    // A record never written takes the live flags instead.
    Record& fresh = store->open("tavrosec6");
    flags.setObjStat("Section6", 3);
    flags.loadFlag(fresh);
    EXPECT_EQ(flags.getObjStat("Section6"), 3);
    // Section5 is still live from the first half of the test, so it goes into the fresh record
    // ahead of Section6.
    EXPECT_EQ(fresh.get("dicKeyArray"), nlohmann::json({"Section5", "Section6"}));
}

TEST_F(ShellStores, DamagedFlagListsLoadOnlyTheirMatchingPairs) {
    Record& sec = store->open("tavrosec7");
    sec.set("initFlg", 1);
    // Three values for four keys give three pairs. The second Section1 is dropped and the first
    // value, 1, stays. The number 5 is not text and becomes an empty key. Section2 has no value
    // left and reads as 0.
    sec.set("dicKeyArray", nlohmann::json({"Section1", "Section1", 5, "Section2"}));
    sec.set("dicStatArray", nlohmann::json({1, 2, 3}));
    flags.loadFlag(sec);
    EXPECT_EQ(flags.dicKeyArray, (std::vector<std::string>{"Section1", ""}));
    EXPECT_EQ(flags.getObjStat("Section1"), 1);
    EXPECT_EQ(flags.getObjStat("Section2"), 0);
}

// A tampered snapshot with a million flags (each key twice) loads at once, not in hours.
TEST_F(ShellStores, AMillionFlagsLoadInLinearTime) {
    constexpr int kKeys = 500000;
    nlohmann::json keys = nlohmann::json::array(), stats = nlohmann::json::array();
    // The second round repeats every key with -1. Any -1 read back later would mean that a
    // duplicate had overwritten the first entry.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kKeys; ++i) {
            keys.push_back("Section" + std::to_string(i));
            stats.push_back(round == 0 ? i : -1);
        }
    }
    Record& sec = store->open("tavrosec8");
    sec.set("initFlg", 1);
    sec.set("dicKeyArray", std::move(keys));
    sec.set("dicStatArray", std::move(stats));
    flags.loadFlag(sec);
    ASSERT_EQ(flags.dicKeyArray.size(), size_t(kKeys));
    EXPECT_EQ(flags.dicKeyArray.back(), "Section" + std::to_string(kKeys - 1));
    EXPECT_EQ(flags.getObjStat("Section123456"), 123456);  // the first entry of a key holds
    // Lookups must still work after the bulk load: a known key is changed in place, and a new one
    // makes the list longer by exactly one.
    flags.setObjStat("Section7", 70);
    flags.setObjStat("Extra", 1);
    EXPECT_EQ(flags.getObjStat("Section7"), 70);
    EXPECT_EQ(flags.dicKeyArray.size(), size_t(kKeys) + 1);
}

TEST_F(ShellStores, ItemsStayPackedInTheOrderGained) {
    EXPECT_TRUE(items.addItem(3));
    EXPECT_TRUE(items.addItem(7));
    EXPECT_TRUE(items.addItem(1));
    EXPECT_FALSE(items.addItem(7));
    EXPECT_EQ(items.getItemArray(), slots({3, 7, 1}));
    // The return value is false although item 7 is removed. The later items move up, so no gap
    // stays between 3 and 1.
    EXPECT_FALSE(items.delItem(7));
    EXPECT_EQ(items.getItemArray(), slots({3, 1}));
    items.delItem(9);
    EXPECT_EQ(items.getItemArray(), slots({3, 1}));
    // Items 1 and 3 are already held and are refused, so eight of the ten calls add something,
    // behind the two that were there.
    for (int n = 1; n <= 10; ++n) items.addItem(n);
    EXPECT_EQ(items.getItemArray(), slots({3, 1, 2, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(items.addItem(11));  // the eleventh slot
    EXPECT_FALSE(items.addItem(12));  // no slot left
}

TEST_F(ShellStores, LoadingItemsFromARecordWithoutInitFlagEmptiesAndWritesThem) {
    items.addItem(4);
    Record& main = store->open("tavro");
    items.loadItem(main);
    // The item gained before the load is lost: without initFlg the empty array wins over the live
    // one.
    EXPECT_EQ(items.getItemArray(), slots({}));
    EXPECT_EQ(main.get("itemArray"), nlohmann::json(slots({})));
}

TEST_F(ShellStores, StoredItemsAreCheckedWhenLoaded) {
    Record& main = store->open("tavro");
    main.set("initFlg", 1);
    // Read from left to right: 5 is kept, 0 is an empty slot, the second 5 is a duplicate, 42 and
    // -1 are no valid items, "x" is not a number, and 2 is kept. The result is packed to 5, 2.
    main.set("itemArray", nlohmann::json({5, 0, 5, 42, -1, "x", 2}));
    items.loadItem(main);
    EXPECT_EQ(items.getItemArray(), slots({5, 2}));

    // A second load replaces what is held instead of adding to it, so 5 and 2 are gone.
    main.set("itemArray", nlohmann::json(slots({3, 7})));
    items.loadItem(main);
    EXPECT_EQ(items.getItemArray(), slots({3, 7}));
}
