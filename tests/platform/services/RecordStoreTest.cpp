/*
 * Drives RecordStore against real folders and compares what the running store reports with what a
 * later store reads from save.db. The usual path is to open a record, set keys, flush it for a
 * ticket, call sync for the outcome, then build a second RecordStore on the same folder. Child
 * processes separate what reached the disk from what was in memory, and RawDb plants and reads
 * rows through SQLite directly. Injected faults, chattr and read-only folders make writes fail.
 * Standard error is captured around expected warnings, and one capture has to end before another
 * begins.
 */
#include "services/RecordStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "ReadOnlyFolder.h"
#include "TempDir.h"
#include "services/StoreFile.h"
#include "services/StoreIo.h"

namespace tavro {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Runs fn in a child process and waits for it: what the child flushed is all that reaches us.
void inChild(const std::function<void()>& fn) {
    pid_t pid = fork();
    // A failed ASSERT returns from inChild only, so the calling test runs on, marked as failed.
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int rc = 0;
        try {
            // An exception must not leave this block, or the child would unwind into the test
            // runner and carry on as a second copy of it. Tests use this to report trouble: a
            // throw in fn becomes exit code 2, which the parent's last check turns into a failure.
            fn();
        } catch (...) {
            rc = 2;
        }
        // Ends the child without exit handlers or a second flush of output buffers copied from the
        // parent. Stores local to fn are already destroyed here, so their destructors do run in
        // the child.
        _exit(rc);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // WEXITSTATUS means something only after WIFEXITED holds, hence the order. A child killed by a
    // signal fails here as well as one that returned 2.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Direct access to save.db, for planting and checking rows.
struct RawDb {
    sqlite3* db = nullptr;
    // sqlite3_open makes the file when there is none, which lets a test plant foreign tables
    // before a store has ever used the folder.
    explicit RawDb(const fs::path& file) { sqlite3_open(file.string().c_str(), &db); }
    ~RawDb() { sqlite3_close(db); }
    // sqlite3_exec runs a whole list of statements separated by semicolons; the layouts with a
    // view or a trigger need that.
    void exec(const std::string& sql) { ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
    // Gives the first column of the first row, or -1 when there is no row or the statement does
    // not compile. A missing table therefore cannot pass for a count of zero.
    int count(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
        int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
        sqlite3_finalize(s);
        return n;
    }
    // Writes the text straight into the table, past whatever RecordStore would do with it, so rows
    // can hold data that is no valid record.
    void putRow(const std::string& name, const std::string& data) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO records(name, data) VALUES(?1, ?2)", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        // The explicit length binds the bytes as they are, including ones that are not UTF-8. An
        // empty string becomes empty text and not NULL, because data() is never a null pointer.
        sqlite3_bind_text(s, 2, data.data(), int(data.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
        sqlite3_finalize(s);
    }
};

class RecordStoreTest : public ::testing::Test {
protected:
    // A new fixture object is built for each test, so each starts with its own folder object.
    test::TempDir dir;
};

TEST_F(RecordStoreTest, FlushedValuesOfEveryKindComeBackInANewProcess) {
    // Each entry is a different risk on the way through JSON and SQLite: a negative number, a
    // number above 2,147,483,647, text outside ASCII with quotes and a backslash to escape, arrays
    // nested in arrays with empty ones among them, and a long array of 1500 numbers.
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
        r.flush();
        // A failed expectation in the child would stay in the child's memory, so failure is thrown
        // and reaches the parent as an exit code.
        if (!store.sync()) throw 1;
    });
    RecordStore store(dir.path());
    // Comparing the whole object catches a key too many as well as a lost or changed one.
    EXPECT_EQ(store.open("tavro").data(), values);
    EXPECT_FALSE(store.open("tavro").has("textSpeed"));
    // Reading a key that was never set gives a null value and does not throw; has() is what tells
    // absence.
    EXPECT_TRUE(store.open("tavro").get("textSpeed").is_null());
}

TEST_F(RecordStoreTest, SameNameGivesTheSameRecord) {
    RecordStore store(dir.path());
    Record& a = store.open("tavrosec300");
    a.set("initFlg", 1);
    // Compares addresses, not contents: a Record& taken once has to stay good across later opens,
    // and other tests hold such references.
    EXPECT_EQ(&store.open("tavrosec300"), &a);
    EXPECT_NE(&store.open("tavrosec301"), &a);
    // Nothing was flushed, so the value is seen in the shared record in memory.
    EXPECT_EQ(store.open("tavrosec300").get("initFlg"), 1);
}

TEST_F(RecordStoreTest, UnflushedWritesWaitForTheirRecordsNextFlush) {
    // No sync is called in this child. The store's end has to complete the flushed saves, and must
    // not slip in the values that were only set.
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
        // An exact comparison, so lastAppData turning up early would fail although sequenceNo is
        // right.
        EXPECT_EQ(store.open("tavro").data(), json({{"sequenceNo", 3}}));
        EXPECT_FALSE(store.open("ng_ad_string").has("ngArray"));
        EXPECT_EQ(store.open("tavrosec300").get("initFlg"), 1);
    }
    inChild([&] {
        RecordStore store(dir.path());
        Record& main = store.open("tavro");
        main.set("lastAppData", 1000);
        main.set("sequenceNo", 4);
        // Removing a key that does not exist must change nothing; the exact comparison at the end
        // would show any trace of it.
        main.remove("nothing");
        main.flush();                        // takes the earlier write along
    });
    RecordStore store(dir.path());
    EXPECT_EQ(store.open("tavro").data(), json({{"sequenceNo", 4}, {"lastAppData", 1000}}));
}

TEST_F(RecordStoreTest, ClearDeletesTheRowAndEmptiesTheRecord) {
    {
        RecordStore store(dir.path());
        // Two rows are saved so that the clear can be seen to take one and leave the other.
        for (const char* name : {"tavro", "tavrosec300"}) {
            store.open(name).set("initFlg", 1);
            store.flush(name);
        }
        Record& r = store.open("tavro");
        // Leaves a pending value in the record, so clear has to drop unflushed data as well as the
        // saved row.
        r.set("unflushed", 2);
        store.clear("tavro");
        // Reads through the reference taken before the clear: the record is emptied in place, not
        // replaced by another object.
        EXPECT_TRUE(r.data().empty());
        EXPECT_EQ(&store.open("tavro"), &r);
    }
    // The table is queried directly because a store could not tell the difference: a missing row
    // and a row holding an empty object would both open as an empty record.
    RawDb raw(dir.path() / "save.db");
    EXPECT_EQ(raw.count("SELECT count(*) FROM records WHERE name = 'tavro'"), 0);
    EXPECT_EQ(raw.count("SELECT count(*) FROM records WHERE name = 'tavrosec300'"), 1);
}

TEST_F(RecordStoreTest, DamagedRowsAreKeptAsideAndTheirRecordsOpenEmpty) {
    { RecordStore make(dir.path()); }
    // The cases in turn are JSON cut short, valid JSON that is an array, valid JSON that is a
    // number, an object holding bytes that UTF-8 never uses, and no text at all. Being parseable
    // is not enough; a record has to be an object.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"cut", "{\"initFlg\": 1, \"seq"},
        {"array", "[1, 2]"},
        {"number", "42"},
        {"notUtf8", "{\"k\": \"\xff\xfe\"}"},
        {"empty", ""},
    };
    {
        // The block closes this connection before a store opens the same file.
        RawDb raw(dir.path() / "save.db");
        raw.putRow("good", "{\"initFlg\":1}");
        for (auto& [name, data] : bad) raw.putRow(name, data);
        for (int i = 0; i < 300; ++i)  // enough rows for start-up to share the parsing out
            raw.putRow("tavrosec" + std::to_string(i), "{\"sectionNo\":" + std::to_string(i) + "}");
    }
    testing::internal::CaptureStderr();
    {
        RecordStore store(dir.path());
        // Of the 306 rows planted (1 good, 5 bad, 300 numbered) exactly the 5 bad ones may be
        // counted.
        EXPECT_EQ(store.damagedRowsFound(), int(bad.size()));
        for (auto& [name, data] : bad) EXPECT_TRUE(store.open(name).data().empty()) << name;
        EXPECT_EQ(store.open("good").get("initFlg"), 1);
        // ASSERT stops at the first wrong record, which avoids up to 300 messages for one cause.
        // Checking each number against its name also shows that no row's data ended up under
        // another name.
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
        // The length comes from the column, so the kept text is compared byte for byte, bad bytes
        // included.
        std::string kept(static_cast<const char*>(sqlite3_column_blob(s, 0)), size_t(sqlite3_column_bytes(s, 0)));
        EXPECT_EQ(kept, data) << name;
        EXPECT_GT(sqlite3_column_int64(s, 1), 1'600'000'000) << name;
        sqlite3_finalize(s);
    }
    EXPECT_EQ(raw.count("SELECT count(*) FROM records WHERE name = 'cut'"), 1);  // the new row
    RecordStore again(dir.path());
    // A second start finds nothing, so damaged rows were moved out of the records table and not
    // merely copied. Left in place they would be counted again at each start.
    EXPECT_EQ(again.damagedRowsFound(), 0);
    EXPECT_EQ(again.open("cut").get("initFlg"), 1);
}

TEST_F(RecordStoreTest, AFileThatIsNotADatabaseIsRenamedAsideAndANewOneMade) {
    // These bytes lack the header SQLite looks for, so the file as a whole is refused, unlike the
    // damaged rows of the previous test.
    const std::string garbage(10000, 'g');
    { std::ofstream(dir.path() / "save.db", std::ios::binary) << garbage; }
    testing::internal::CaptureStderr();
    {
        RecordStore store(dir.path());
        EXPECT_TRUE(store.open("tavro").data().empty());
        store.open("tavro").set("initFlg", 1);
        store.flush("tavro");
        // The new file must already take saves in the same run, not only from the next start.
        EXPECT_TRUE(store.sync());
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find((dir.path() / "save.db").string()), std::string::npos) << err;
    std::vector<fs::path> aside;
    // rfind with position 0 can match only at the start of the name, so this picks names beginning
    // with save.db.damaged- whatever follows.
    for (auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("save.db.damaged-", 0) == 0) aside.push_back(e.path());
    // Has to be an ASSERT, since aside[0] is read next. More than one match would mean the file
    // was set aside twice.
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0], std::ios::binary);
    // The old contents must survive unchanged, so that a player's data could still be looked into.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    RecordStore again(dir.path());
    EXPECT_EQ(again.open("tavro").get("initFlg"), 1);
}

TEST_F(RecordStoreTest, DataFolderIsMadeOrRefusedWithItsPath) {
    // Neither level exists yet, so the store has to make the parent folder too.
    fs::path nested = dir.path() / "a" / "b";
    { RecordStore store(nested); }
    EXPECT_TRUE(fs::exists(nested / "save.db"));

    { std::ofstream(dir.path() / "plain-file") << "x"; }
    // A path below a plain file fails for every user, root included, so this case does not depend
    // on permissions.
    fs::path impossible = dir.path() / "plain-file" / "data";
    try {
        RecordStore store(impossible);
        FAIL() << "a folder inside a file was accepted";
    } catch (const std::runtime_error& e) {
        // The whole path has to be in the message, as it tells the player which folder was
        // refused.
        EXPECT_NE(std::string(e.what()).find(impossible.string()), std::string::npos) << e.what();
    }
}

// Ten records flushed in one save, round after round; every field of a row names the round that
// wrote it, so a torn or mixed save shows. The child tells the parent each round that landed.
constexpr int kRecords = 10;

// Builds the expected row from the round number alone, so parent and child agree without passing
// data. For round 28, arr is [28, "r28", [28]] and pad is 6000 times 'c', since 28 % 26 is 2.
// Rounds 26 apart share a pad letter but still differ in round and arr.
json rowFor(int round) {
    return {{"round", round},
            {"arr", json::array({round, "r" + std::to_string(round), json::array({round})})},
            {"pad", std::string(6000, char('a' + round % 26))}};  // spans more than one page
}

// Leaves only through _exit or a signal, so the forked child never gets into the parent's half of
// the test.
[[noreturn]] void saveForever(const fs::path& dir, int writeFd) {
    RecordStore store(dir);
    // Goes on from the round on disk, so numbers keep rising over all the children sharing the
    // folder. In an empty folder get gives null and counting starts from 0.
    int round = store.open("rec0").get("round").is_number() ? store.open("rec0").get("round").get<int>() : 0;
    std::map<uint64_t, int> rounds;  // ticket to round
    // A result is turned back into its round by ticket. An _exit here, with 4 for a failed save or
    // 3 for a failed write, makes the parent's check that the child was killed fail.
    auto reporting = store.addResultListener([&](const SaveResult& r) {
        if (!r.landed) _exit(4);
        // A write this small to a pipe is atomic, so a kill cannot leave half a number for the
        // parent to read.
        if (write(writeFd, &rounds.at(r.ticket), sizeof(int)) != sizeof(int)) _exit(3);
    });
    for (;;) {
        const json row = rowFor(++round);
        uint64_t ticket = 0;
        for (int k = 0; k < kRecords; ++k) {
            Record& r = store.open("rec" + std::to_string(k));
            for (auto& [key, v] : row.items()) r.set(key, v);
            // Each flush gives a ticket, but only the last of the ten is kept. The listener's
            // lookup with at() relies on a landed save being reported under that one.
            ticket = r.flush();
        }
        // Stored before commit and poll, because at() throws for a ticket that is not in the map
        // yet.
        rounds[ticket] = round;
        store.commit();  // as a frame's end does; the next frame goes on without waiting
        store.poll();
    }
}

TEST_F(RecordStoreTest, AKilledGameLeavesAWholeSaveNoOlderThanTheLastOneTold) {
    // The fixed seed repeats the same delays on each run; where in a save the kill falls still
    // varies with scheduling.
    std::mt19937 rng(12345);
    // Limits the time on a slow machine: the loop stops after 60 seconds even if fewer than 30
    // rounds of killing were done.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int iteration = 0; iteration < 30 && std::chrono::steady_clock::now() < deadline; ++iteration) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            saveForever(dir.path(), fds[1]);
        }
        // The parent must drop its copy of the write end. With it open, the draining loop below
        // would never see the end of the pipe and would hang.
        close(fds[1]);
        int told = 0;
        // Blocks until the first round is reported, so there is a save to check after the kill. A
        // child that dies earlier closes the pipe, and the short read fails here.
        ASSERT_EQ(read(fds[0], &told, sizeof told), ssize_t(sizeof told));  // a whole round is on disk
        // Waits between 0 and 29,999 microseconds, which spreads the kills over different moments
        // of saving.
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 30000));
        kill(pid, SIGKILL);
        // Numbers written before the kill are still in the pipe. Reading until it ends leaves the
        // last reported round in told.
        for (int r; read(fds[0], &r, sizeof r) == ssize_t(sizeof r);) told = r;
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;

        RecordStore store(dir.path());
        ASSERT_EQ(store.damagedRowsFound(), 0);
        int newest = store.open("rec0").get("round").get<int>();
        // A save may land just before its report is written, so newer is allowed and older is not.
        // With told at 12, finding 13 is fine and finding 11 means a reported save was lost.
        ASSERT_GE(newest, told) << "iteration " << iteration;
        for (int k = 0; k < kRecords; ++k) {
            const json& data = store.open("rec" + std::to_string(k)).data();
            // All ten records must be of the same round: nine from round 13 and one from round 12
            // would be a save that landed in part.
            ASSERT_EQ(data, rowFor(newest)) << "iteration " << iteration << " rec" << k;
        }
    }
    // The folder was shared by all iterations, so one look at the end shows whether any of the
    // starts set a file aside as damaged.
    for (auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
}

// A save the disk refuses is told, kept, and written with the next one; nothing of it is dropped.
TEST_F(RecordStoreTest, AFailedSaveIsToldAndLandsWithTheNextOne) {
    struct Case {
        const char* name;
        StoreIo::Fault fault;
    };
    for (const Case& c : {Case{"full disk", StoreIo::Fault::DiskFull}, Case{"write error", StoreIo::Fault::WriteError}}) {
        SCOPED_TRACE(c.name);
        // Each fault gets its own folder, so the second case does not start from the first one's
        // saves.
        test::TempDir here;
        testing::internal::CaptureStderr();
        {
            RecordStore store(here.path());
            std::vector<SaveResult> told;
            auto telling = store.addResultListener([&](const SaveResult& r) { told.push_back(r); });
            store.open("tavro").set("sequenceNo", 1);
            store.flush("tavro");
            ASSERT_TRUE(store.sync());

            // The fault comes after one good save, so there is an older state on disk that the
            // failure must leave intact.
            store.io().failWrites(c.fault);
            store.open("tavro").set("sequenceNo", 2);
            const uint64_t failed = store.flush("tavro");
            EXPECT_FALSE(store.sync());
            EXPECT_TRUE(store.failing());
            EXPECT_EQ(store.state(failed), RecordStore::SaveState::Failed);
            // One result for each of the two saves. No poll was called, so sync itself has to
            // deliver results to the listeners.
            ASSERT_EQ(told.size(), 2u);
            EXPECT_FALSE(told[1].landed);
            EXPECT_FALSE(told[1].error.empty());
            {
                RecordStore onDisk(here.path());  // the old save, whole
                EXPECT_EQ(onDisk.open("tavro").get("sequenceNo"), 1);
            }

            store.io().failWrites(StoreIo::Fault::None);
            store.open("tavrosec3").set("initFlg", 1);
            const uint64_t next = store.flush("tavrosec3");  // another record's save carries the first
            EXPECT_TRUE(store.sync());
            EXPECT_FALSE(store.failing());
            // Failed is not a final state: the old ticket turns to Landed once a later save has
            // carried its data.
            EXPECT_EQ(store.state(failed), RecordStore::SaveState::Landed);
            EXPECT_EQ(store.state(next), RecordStore::SaveState::Landed);
        }
        // Ends the capture after the store is gone, so it covers the store's destructor too.
        EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot save"), std::string::npos);
        RecordStore store(here.path());
        EXPECT_EQ(store.open("tavro").get("sequenceNo"), 2);
        EXPECT_EQ(store.open("tavrosec3").get("initFlg"), 1);
    }
}

// A file made unchangeable (which stops root too, unlike permissions): the game still starts
// with what it holds, its saves fail and are kept, and they land once the file can be written.
TEST_F(RecordStoreTest, AnUnchangeableFileFailsItsSavesUntilItCanBeWritten) {
    const fs::path file = dir.path() / "save.db";
    {
        RecordStore store(dir.path());
        store.open("tavro").set("sequenceNo", 1);
        store.flush("tavro");
        ASSERT_TRUE(store.sync());
    }
    const std::string chattr = "chattr +i '" + file.string() + "' 2>/dev/null";
    if (std::system(chattr.c_str()) != 0) GTEST_SKIP() << "this file system has no unchangeable files";
    // Clears the flag on every way out, a failed ASSERT included; otherwise the file could not be
    // deleted with its folder. Running the command a second time after the test's own call does no
    // harm.
    struct Undo {
        std::string cmd;
        ~Undo() { std::system(cmd.c_str()); }
    } undo{"chattr -i '" + file.string() + "' 2>/dev/null"};
    testing::internal::CaptureStderr();
    {
        // Starting must succeed here: the file can still be read, so its records are served
        // although no save can land.
        RecordStore store(dir.path());
        EXPECT_EQ(store.open("tavro").get("sequenceNo"), 1);
        store.open("tavro").set("sequenceNo", 2);
        store.flush("tavro");
        EXPECT_FALSE(store.sync());
        EXPECT_NE(testing::internal::GetCapturedStderr().find("readonly"), std::string::npos);
        // The file becomes writable under the same running store, which has to recover without
        // being built again.
        std::system(undo.cmd.c_str());
        store.open("tavrosec3").set("initFlg", 1);
        store.flush("tavrosec3");
        EXPECT_TRUE(store.sync());
    }
    RecordStore store(dir.path());
    EXPECT_EQ(store.open("tavro").get("sequenceNo"), 2);
    EXPECT_EQ(store.open("tavrosec3").get("initFlg"), 1);
}

// A data folder that becomes read-only under the running game: the files the store has open still
// take its saves; a save that needs a new file (save.db removed just before) fails, is told and
// kept, and once the folder can be written the next save lands with every record. A start in a
// read-only folder is refused, naming it.
TEST_F(RecordStoreTest, AReadOnlyFolderFailsTheSavesThatNeedANewFileUntilItCanBeWritten) {
    testing::internal::CaptureStderr();
    {
        RecordStore store(dir.path());
        std::vector<SaveResult> told;
        auto telling = store.addResultListener([&](const SaveResult& r) { told.push_back(r); });
        store.open("tavro").set("sequenceNo", 1);
        // This record is flushed only once. It later shows whether a file made anew also receives
        // records that had no recent change.
        store.open("tavrosec5").set("initFlg", 1);
        store.flush("tavro");
        store.flush("tavrosec5");
        ASSERT_TRUE(store.sync());
        {
            test::ReadOnlyFolder readOnly(dir.path());
            if (!readOnly.active()) {
                // The capture is ended before skipping, or it would still be active when another
                // test starts one.
                testing::internal::GetCapturedStderr();
                GTEST_SKIP() << readOnly.why();
            }
            store.open("tavro").set("sequenceNo", 2);
            store.flush("tavro");
            EXPECT_TRUE(store.sync()) << "the open files still take the save";
        }
        // Done between the two read-only spans, since removing a file needs a writable folder. The
        // store's open handles outlive the names, so it has to notice that the path is gone.
        for (const char* f : {"save.db", "save.db-wal", "save.db-shm"}) fs::remove(dir.path() / f);
        {
            test::ReadOnlyFolder readOnly(dir.path());
            ASSERT_TRUE(readOnly.active());
            store.open("tavro").set("sequenceNo", 3);
            const uint64_t failed = store.flush("tavro");
            EXPECT_FALSE(store.sync());
            EXPECT_TRUE(store.failing());
            EXPECT_EQ(store.state(failed), RecordStore::SaveState::Failed);
            // Guards back(), which must not be called on an empty vector.
            ASSERT_FALSE(told.empty());
            EXPECT_FALSE(told.back().landed);
            EXPECT_NE(told.back().error.find(dir.path().string()), std::string::npos) << told.back().error;
            EXPECT_FALSE(fs::exists(dir.path() / "save.db"));
        }
        // Emptied so that the count below covers only what happens after the folder is writable
        // again.
        told.clear();
        store.open("tavrosec7").set("initFlg", 1);
        const uint64_t next = store.flush("tavrosec7");
        EXPECT_TRUE(store.sync());
        // One result, although this save also brings the refused sequenceNo 3 and the untouched
        // tavrosec5 to disk.
        ASSERT_EQ(told.size(), 1u) << "the first save after lands";
        EXPECT_TRUE(told[0].landed) << told[0].error;
        EXPECT_EQ(store.state(next), RecordStore::SaveState::Landed);
    }
    {
        test::ReadOnlyFolder readOnly(dir.path());
        ASSERT_TRUE(readOnly.active());
        try {
            RecordStore store(dir.path());
            // ADD_FAILURE does not return as FAIL would, so the capture is still ended below.
            ADD_FAILURE() << "a read-only folder was taken";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(dir.path().string()), std::string::npos) << e.what();
        }
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot save"), std::string::npos) << err;
    RecordStore store(dir.path());
    EXPECT_EQ(store.open("tavro").get("sequenceNo"), 3);
    EXPECT_EQ(store.open("tavrosec5").get("initFlg"), 1) << "a record not flushed since the file went";
    EXPECT_EQ(store.open("tavrosec7").get("initFlg"), 1);
}

TEST_F(RecordStoreTest, TheExitTriesAFailedSaveOnceMore) {
    {
        RecordStore store(dir.path());
        store.io().failWrites(StoreIo::Fault::DiskFull);
        testing::internal::CaptureStderr();
        store.open("tavro").set("sequenceNo", 7);
        store.flush("tavro");
        EXPECT_FALSE(store.sync());
        // No flush or sync follows, so only the store's destructor at the end of the block can
        // bring the 7 to disk.
        store.io().failWrites(StoreIo::Fault::None);  // the disk has room again by the exit
        testing::internal::GetCapturedStderr();
    }
    RecordStore store(dir.path());
    EXPECT_EQ(store.open("tavro").get("sequenceNo"), 7);
}

// The file removed (or replaced) under the running game: the game's records are all in memory,
// so a new file gets every one of them, not only the ones flushed since.
TEST_F(RecordStoreTest, ASaveFileRemovedWhileRunningIsMadeAgainWithEveryRecord) {
    for (bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "removed");
        test::TempDir here;
        testing::internal::CaptureStderr();
        {
            RecordStore store(here.path());
            store.open("tavro").set("sequenceNo", 1);
            store.open("tavrosec5").set("initFlg", 1);
            store.flush("tavro");
            store.flush("tavrosec5");
            ASSERT_TRUE(store.sync());
            // fs::remove returns false for a name that does not exist instead of throwing, so the
            // two side files need not be there.
            for (const char* f : {"save.db", "save.db-wal", "save.db-shm"}) fs::remove(here.path() / f);
            if (replace) std::ofstream(here.path() / "save.db") << "someone else's file";

            store.open("tavro").set("sequenceNo", 2);
            // Only tavro is flushed after the loss; finding tavrosec5 below proves that the whole
            // memory was written.
            store.flush("tavro");
            EXPECT_TRUE(store.sync());
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(replace ? "replaced" : "removed"), std::string::npos) << err;
        RecordStore store(here.path());
        EXPECT_EQ(store.open("tavro").get("sequenceNo"), 2);
        EXPECT_EQ(store.open("tavrosec5").get("initFlg"), 1);
    }
}

// Tables of another layout: said what is wrong, kept aside like a damaged file, a new store made;
// and a layout that only looks right (a trigger) is found at start, not by every save failing.
TEST_F(RecordStoreTest, AStoreOfAForeignLayoutIsKeptAsideAndANewOneMade) {
    // The first two differ in form: no key on name, or a view in place of a table. The last two
    // have the right columns but refuse each insert: the trigger aborts it, and no length is below
    // 0. Those show themselves only when a write is tried.
    const std::vector<std::pair<const char*, const char*>> layouts = {
        {"no primary key", "CREATE TABLE records(name TEXT, data TEXT)"},
        {"a view", "CREATE TABLE t(name TEXT, data TEXT); CREATE VIEW records AS SELECT name, data FROM t"},
        {"a trigger", "CREATE TABLE records(name TEXT PRIMARY KEY NOT NULL, data TEXT NOT NULL);"
                      "CREATE TRIGGER no BEFORE INSERT ON records BEGIN SELECT RAISE(ABORT, 'no'); END"},
        {"a hidden check", "CREATE TABLE records(name TEXT PRIMARY KEY NOT NULL, data TEXT NOT NULL,"
                           " CHECK (length(data) < 0))"},
    };
    for (auto& [what, sql] : layouts) {
        SCOPED_TRACE(what);
        test::TempDir here;
        {
            RawDb raw(here.path() / "save.db");
            raw.exec(sql);
        }
        testing::internal::CaptureStderr();
        {
            RecordStore store(here.path());
            store.open("tavro").set("initFlg", 1);
            store.flush("tavro");
            // The very first save must land, so the foreign layout has to be replaced before it.
            EXPECT_TRUE(store.sync());
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("not the save store's"), std::string::npos) << err;
        // Counts by adding the comparison's result, 1 for a file set aside and 0 for others.
        int aside = 0;
        for (auto& e : fs::directory_iterator(here.path()))
            aside += e.path().filename().string().rfind("save.db.damaged-", 0) == 0;
        EXPECT_EQ(aside, 1);
        RecordStore again(here.path());
        EXPECT_EQ(again.open("tavro").get("initFlg"), 1);
    }
}

// A value nested past any record's depth would overflow the stack when written back: such a row
// (and one too large to be a record) is kept aside like any damaged row.
TEST_F(RecordStoreTest, ARecordNestedTooDeeplyOrTooLargeIsKeptAside) {
    { RecordStore make(dir.path()); }
    {
        RawDb raw(dir.path() / "save.db");
        // The brackets balance, so this is well-formed JSON of about 200,000 bytes, and only its
        // depth of 100,000 arrays can rule it out.
        raw.putRow("deep", "{\"k\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
        // The text alone is MAX_RECORD_BYTES long, and the key, quotes and braces around it put
        // the row 8 bytes over.
        raw.putRow("huge", "{\"k\":\"" + std::string(StoreFile::MAX_RECORD_BYTES, 'x') + "\"}");
        // The value has three real levels, with four more opening brackets inside the string. A
        // depth check that ignored quotes would count seven.
        raw.putRow("fine", "{\"k\":[[[\"[[[[\"]]]}");  // brackets inside a text do not count
    }
    testing::internal::CaptureStderr();
    RecordStore store(dir.path());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.damagedRowsFound(), 2);
    EXPECT_TRUE(store.open("deep").data().empty());
    EXPECT_TRUE(store.open("huge").data().empty());
    EXPECT_EQ(store.open("fine").get("k"), json::parse("[[[\"[[[[\"]]]"));
    store.open("deep").set("initFlg", 1);
    store.flush("deep");
    EXPECT_TRUE(store.sync());
}

}  // namespace
}  // namespace tavro
