#include "services/RecordStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "TempDir.h"

namespace tavro {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Runs fn in a child process and waits for it: what the child flushed is all that reaches us.
void inChild(const std::function<void()>& fn) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int rc = 0;
        try {
            fn();
        } catch (...) {
            rc = 2;
        }
        _exit(rc);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Direct access to save.db, for planting and checking rows.
struct RawDb {
    sqlite3* db = nullptr;
    explicit RawDb(const fs::path& file) { sqlite3_open(file.string().c_str(), &db); }
    ~RawDb() { sqlite3_close(db); }
    void exec(const std::string& sql) { ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
    int count(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
        int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
        sqlite3_finalize(s);
        return n;
    }
    void putRow(const std::string& name, const std::string& data) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO records(name, data) VALUES(?1, ?2)", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, data.data(), int(data.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
        sqlite3_finalize(s);
    }
};

class RecordStoreTest : public ::testing::Test {
protected:
    test::TempDir dir;
};

TEST_F(RecordStoreTest, FlushedValuesOfEveryKindComeBackInANewProcess) {
    const json values = {
        {"initFlg", 1},
        {"lastSectionNo", -1},
        {"lastAppData", int64_t(4'102'444'800)},  // past 2038
        {"name", "彼女 \"quoted\" \\ end"},
        {"td_MsgArray", json::array({"", json::array(), json::array()})},
        {"mixed", json::array({1, "two", json::array({3, json::array({"four"})})})},
        {"secInFlgArray", json(std::vector<int>(1500, 7))},
    };
    inChild([&] {
        RecordStore store(dir.path());
        Record& r = store.open("tavro");
        for (auto& [k, v] : values.items()) r.set(k, v);
        if (!r.flush()) throw 1;
    });
    RecordStore store(dir.path());
    EXPECT_EQ(store.open("tavro").data(), values);
    EXPECT_FALSE(store.open("tavro").has("textSpeed"));
    EXPECT_TRUE(store.open("tavro").get("textSpeed").is_null());
}

TEST_F(RecordStoreTest, SameNameGivesTheSameRecord) {
    RecordStore store(dir.path());
    Record& a = store.open("tavrosec300");
    a.set("initFlg", 1);
    EXPECT_EQ(&store.open("tavrosec300"), &a);
    EXPECT_NE(&store.open("tavrosec301"), &a);
    EXPECT_EQ(store.open("tavrosec300").get("initFlg"), 1);
}

TEST_F(RecordStoreTest, UnflushedWritesWaitForTheirRecordsNextFlush) {
    inChild([&] {
        RecordStore store(dir.path());
        Record& main = store.open("tavro");
        main.set("sequenceNo", 3);
        main.flush();
        main.set("lastAppData", 1000);       // no flush of its own
        store.open("ng_ad_string").set("ngArray", json::array({"x"}));
        store.open("tavrosec300").set("initFlg", 1);
        store.flush("tavrosec300");          // another record's flush does not carry them
    });
    {
        RecordStore store(dir.path());
        EXPECT_EQ(store.open("tavro").data(), json({{"sequenceNo", 3}}));
        EXPECT_FALSE(store.open("ng_ad_string").has("ngArray"));
        EXPECT_EQ(store.open("tavrosec300").get("initFlg"), 1);
    }
    inChild([&] {
        RecordStore store(dir.path());
        Record& main = store.open("tavro");
        main.set("lastAppData", 1000);
        main.set("sequenceNo", 4);
        main.remove("nothing");
        main.flush();                        // takes the earlier write along
    });
    RecordStore store(dir.path());
    EXPECT_EQ(store.open("tavro").data(), json({{"sequenceNo", 4}, {"lastAppData", 1000}}));
}

TEST_F(RecordStoreTest, ClearDeletesTheRowAndEmptiesTheRecord) {
    {
        RecordStore store(dir.path());
        for (const char* name : {"tavro", "tavrosec300"}) {
            store.open(name).set("initFlg", 1);
            store.flush(name);
        }
        Record& r = store.open("tavro");
        r.set("unflushed", 2);
        EXPECT_TRUE(store.clear("tavro"));
        EXPECT_TRUE(r.data().empty());
        EXPECT_EQ(&store.open("tavro"), &r);
    }
    RawDb raw(dir.path() / "save.db");
    EXPECT_EQ(raw.count("SELECT count(*) FROM records WHERE name = 'tavro'"), 0);
    EXPECT_EQ(raw.count("SELECT count(*) FROM records WHERE name = 'tavrosec300'"), 1);
}

TEST_F(RecordStoreTest, DamagedRowsAreKeptAsideAndTheirRecordsOpenEmpty) {
    { RecordStore make(dir.path()); }
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"cut", "{\"initFlg\": 1, \"seq"},
        {"array", "[1, 2]"},
        {"number", "42"},
        {"notUtf8", "{\"k\": \"\xff\xfe\"}"},
        {"empty", ""},
    };
    {
        RawDb raw(dir.path() / "save.db");
        raw.putRow("good", "{\"initFlg\":1}");
        for (auto& [name, data] : bad) raw.putRow(name, data);
        for (int i = 0; i < 300; ++i)  // enough rows for start-up to share the parsing out
            raw.putRow("tavrosec" + std::to_string(i), "{\"sectionNo\":" + std::to_string(i) + "}");
    }
    testing::internal::CaptureStderr();
    {
        RecordStore store(dir.path());
        EXPECT_EQ(store.damagedRowsFound(), int(bad.size()));
        for (auto& [name, data] : bad) EXPECT_TRUE(store.open(name).data().empty()) << name;
        EXPECT_EQ(store.open("good").get("initFlg"), 1);
        for (int i = 0; i < 300; ++i) ASSERT_EQ(store.open("tavrosec" + std::to_string(i)).get("sectionNo"), i);
        store.open("cut").set("initFlg", 1);  // the game starts the record afresh
        store.flush("cut");
    }
    EXPECT_NE(testing::internal::GetCapturedStderr().find("damaged"), std::string::npos);
    RawDb raw(dir.path() / "save.db");
    for (auto& [name, data] : bad) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(raw.db, "SELECT data, found_at FROM damaged_records WHERE name = ?1", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(s), SQLITE_ROW) << name;
        std::string kept(static_cast<const char*>(sqlite3_column_blob(s, 0)), size_t(sqlite3_column_bytes(s, 0)));
        EXPECT_EQ(kept, data) << name;
        EXPECT_GT(sqlite3_column_int64(s, 1), 1'600'000'000) << name;
        sqlite3_finalize(s);
    }
    EXPECT_EQ(raw.count("SELECT count(*) FROM records WHERE name = 'cut'"), 1);  // the new row
    RecordStore again(dir.path());
    EXPECT_EQ(again.damagedRowsFound(), 0);
    EXPECT_EQ(again.open("cut").get("initFlg"), 1);
}

TEST_F(RecordStoreTest, AFileThatIsNotADatabaseIsRenamedAsideAndANewOneMade) {
    const std::string garbage(10000, 'g');
    { std::ofstream(dir.path() / "save.db", std::ios::binary) << garbage; }
    testing::internal::CaptureStderr();
    {
        RecordStore store(dir.path());
        EXPECT_TRUE(store.open("tavro").data().empty());
        store.open("tavro").set("initFlg", 1);
        EXPECT_TRUE(store.flush("tavro"));
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find((dir.path() / "save.db").string()), std::string::npos) << err;
    std::vector<fs::path> aside;
    for (auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("save.db.damaged-", 0) == 0) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    RecordStore again(dir.path());
    EXPECT_EQ(again.open("tavro").get("initFlg"), 1);
}

TEST_F(RecordStoreTest, DataFolderIsMadeOrRefusedWithItsPath) {
    fs::path nested = dir.path() / "a" / "b";
    { RecordStore store(nested); }
    EXPECT_TRUE(fs::exists(nested / "save.db"));

    { std::ofstream(dir.path() / "plain-file") << "x"; }
    fs::path impossible = dir.path() / "plain-file" / "data";
    try {
        RecordStore store(impossible);
        FAIL() << "a folder inside a file was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(impossible.string()), std::string::npos) << e.what();
    }
}

// Ten records flushed in turn, round after round; every field of a row names the round that
// wrote it, so a torn or mixed row shows.
constexpr int kRecords = 10;

json rowFor(int round) {
    return {{"round", round},
            {"arr", json::array({round, "r" + std::to_string(round), json::array({round})})},
            {"pad", std::string(6000, char('a' + round % 26))}};  // spans more than one page
}

[[noreturn]] void flushForever(const fs::path& dir, int writeFd) {
    RecordStore store(dir);
    int round = store.open("rec0").get("round").is_number() ? store.open("rec0").get("round").get<int>() : 0;
    for (bool told = false;; told = true) {
        const json row = rowFor(++round);
        for (int k = 0; k < kRecords; ++k) {
            Record& r = store.open("rec" + std::to_string(k));
            for (auto& [key, v] : row.items()) r.set(key, v);
            r.flush();
        }
        if (!told && write(writeFd, "x", 1) != 1) _exit(3);
    }
}

TEST_F(RecordStoreTest, KillingTheWriterLeavesEveryRecordAtItsOldOrNewValue) {
    std::mt19937 rng(12345);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int iteration = 0; iteration < 30 && std::chrono::steady_clock::now() < deadline; ++iteration) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            flushForever(dir.path(), fds[1]);
        }
        close(fds[1]);
        char c;
        ASSERT_EQ(read(fds[0], &c, 1), 1);  // a whole round is on disk
        close(fds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 30000));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        RecordStore store(dir.path());
        ASSERT_EQ(store.damagedRowsFound(), 0);
        int newest = store.open("rec0").get("round").get<int>();
        for (int k = 0; k < kRecords; ++k) {
            const json& data = store.open("rec" + std::to_string(k)).data();
            ASSERT_TRUE(data.contains("round")) << "iteration " << iteration << " rec" << k;
            int round = data["round"].get<int>();
            // Flushed in order: later records are at the same round or one behind.
            ASSERT_TRUE(round == newest || round == newest - 1) << "iteration " << iteration << " rec" << k;
            ASSERT_EQ(data, rowFor(round)) << "iteration " << iteration << " rec" << k;
        }
    }
    for (auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
}

}  // namespace
}  // namespace tavro
