#include "services/RecordStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "services/DataDir.h"

namespace tavro {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Errors that mean the file itself is bad, not that the disk or the folder is.
bool fileIsBad(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A failed SQLite call, carrying its result code up to tryOpen.
struct SqliteError : std::runtime_error {
    explicit SqliteError(int c) : std::runtime_error(sqlite3_errstr(c)), code(c) {}
    int code;
};

struct Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

std::string columnText(sqlite3_stmt* s, int col) {
    const unsigned char* p = sqlite3_column_text(s, col);
    return p ? std::string(reinterpret_cast<const char*>(p), size_t(sqlite3_column_bytes(s, col))) : std::string();
}

struct Row {
    std::string name, text;
    bool null = false;
    json value;
    const char* reason = nullptr;  // why the row is not a record; null when it is one
};

void parseRow(Row& row) {
    if (row.null) {
        row.reason = "no data";
        return;
    }
    row.value = json::parse(row.text, nullptr, false);
    if (row.value.is_discarded()) row.reason = "not JSON";
    else if (!row.value.is_object()) row.reason = "not a JSON object";
}

// Parsing is most of the start-up time, and the rows do not depend on each other: a few
// threads share them out and are joined before the store is used.
void parseRows(std::vector<Row>& rows) {
    unsigned threads = rows.size() < 64 ? 1 : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < rows.size();) parseRow(rows[i]);
    };
    std::vector<std::thread> pool;
    try {
        for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and this one finish the work.
    }
    work();
    for (auto& t : pool) t.join();
}

}  // namespace

RecordStore::RecordStore(const fs::path& dataDir) : file_(dataDir / "save.db") {
    DataDir::prepare(dataDir);
    try {
        openDatabase();
    } catch (...) {
        closeDatabase();
        throw;
    }
}

RecordStore::~RecordStore() { closeDatabase(); }

void RecordStore::openDatabase() {
    if (tryOpen()) return;
    setAside();
    if (!tryOpen()) throw std::runtime_error("cannot make a new save store at " + file_.string());
}

// Opens, sets the journal up and reads every row; false when the file is not a usable database.
bool RecordStore::tryOpen() {
    int rc = sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        throw std::runtime_error("cannot open the save store " + file_.string() + ": " + sqlite3_errstr(rc));
    sqlite3_busy_timeout(db_, 2000);
    rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        try {
            createSchema();
            loadAll();
            return true;
        } catch (const SqliteError& e) {
            rc = e.code;
        }
    }
    if (!fileIsBad(rc))
        throw std::runtime_error("cannot use the save store " + file_.string() + ": " + sqlite3_errstr(rc));
    closeDatabase();
    loaded_.clear();
    return false;
}

void RecordStore::closeDatabase() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// Keeps a file that is not a database (and its journal) under another name, so nothing is lost.
void RecordStore::setAside() {
    std::string base = file_.string() + ".damaged-" + std::to_string(std::time(nullptr));
    fs::path target = base;
    for (int n = 1; fs::exists(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(file_, target, ec);
    if (ec) throw std::runtime_error("cannot move the damaged save store " + file_.string() + " aside: " + ec.message());
    fs::path wal = file_.string() + "-wal";
    if (fs::exists(wal)) fs::rename(wal, target.string() + "-wal", ec);
    fs::remove(file_.string() + "-shm", ec);
    std::cerr << "tavro: " << file_.string() << " is not a save store; kept as " << target.string()
              << " and a new one made\n";
}

void RecordStore::createSchema() {
    if (!exec("CREATE TABLE IF NOT EXISTS records(name TEXT PRIMARY KEY NOT NULL, data TEXT NOT NULL)") ||
        !exec("CREATE TABLE IF NOT EXISTS damaged_records(id INTEGER PRIMARY KEY, name TEXT, data BLOB,"
              " found_at INTEGER NOT NULL, reason TEXT NOT NULL)"))
        throw SqliteError(sqlite3_extended_errcode(db_));
    upsert_ = prepare("INSERT INTO records(name, data) VALUES(?1, ?2)"
                      " ON CONFLICT(name) DO UPDATE SET data = excluded.data");
    erase_ = prepare("DELETE FROM records WHERE name = ?1");
}

// Every record with one query; damaged rows are moved aside afterwards, in one transaction.
void RecordStore::loadAll() {
    std::vector<Row> rows;
    {
        Statement q{prepare("SELECT name, data FROM records")};
        int rc;
        while ((rc = sqlite3_step(q.s)) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            row.name = columnText(q.s, 0);
            row.text = columnText(q.s, 1);
            row.null = sqlite3_column_type(q.s, 1) == SQLITE_NULL;
        }
        if (rc != SQLITE_DONE) throw SqliteError(rc);
    }
    parseRows(rows);
    bool inTransaction = false;
    for (auto& row : rows) {
        if (!row.reason) {
            loaded_[row.name] = std::move(row.value);
            continue;
        }
        if (!inTransaction) inTransaction = exec("BEGIN IMMEDIATE");
        keepAside(row.name, row.text, row.reason);
        ++damagedFound_;
    }
    if (inTransaction && !exec("COMMIT")) exec("ROLLBACK");
}

void RecordStore::keepAside(const std::string& name, const std::string& text, const char* reason) {
    Statement ins{prepare("INSERT INTO damaged_records(name, data, found_at, reason) VALUES(?1, ?2, ?3, ?4)")};
    sqlite3_bind_text(ins.s, 1, name.data(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(ins.s, 2, text.data(), int(text.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(ins.s, 3, sqlite3_int64(std::time(nullptr)));
    sqlite3_bind_text(ins.s, 4, reason, -1, SQLITE_STATIC);
    if (sqlite3_step(ins.s) == SQLITE_DONE) deleteRow(name);
    report("record \"" + name + "\" was damaged (" + reason + "); kept in damaged_records, opened empty");
}

Record& RecordStore::open(const std::string& name) {
    auto it = open_.find(name);
    if (it != open_.end()) return *it->second;
    json data = json::object();
    if (auto l = loaded_.find(name); l != loaded_.end()) {
        data = std::move(l->second);
        loaded_.erase(l);
    }
    auto& slot = open_[name];
    slot = std::make_unique<Record>(*this, name, std::move(data));
    return *slot;
}

bool RecordStore::flush(const std::string& name) {
    auto it = open_.find(name);
    if (it == open_.end()) return true;  // never opened, so nothing changed
    // A text that is not UTF-8 must not make the save fail: it is stored with replacement characters.
    std::string text = it->second->data().dump(-1, ' ', false, json::error_handler_t::replace);
    return writeRow(name, text);
}

bool RecordStore::clear(const std::string& name) {
    loaded_.erase(name);
    if (auto it = open_.find(name); it != open_.end()) it->second->data_ = json::object();
    return deleteRow(name);
}

bool RecordStore::writeRow(const std::string& name, const std::string& text) {
    sqlite3_bind_text(upsert_, 1, name.data(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(upsert_, 2, text.data(), int(text.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(upsert_);  // one statement outside BEGIN: its own transaction
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc == SQLITE_DONE) return true;
    report("cannot save record \"" + name + "\": " + sqlite3_errmsg(db_));
    return false;
}

bool RecordStore::deleteRow(const std::string& name) {
    sqlite3_bind_text(erase_, 1, name.data(), int(name.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(erase_);
    sqlite3_reset(erase_);
    sqlite3_clear_bindings(erase_);
    if (rc == SQLITE_DONE) return true;
    report("cannot clear record \"" + name + "\": " + sqlite3_errmsg(db_));
    return false;
}

bool RecordStore::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

sqlite3_stmt* RecordStore::prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
    if (rc != SQLITE_OK) throw SqliteError(sqlite3_extended_errcode(db_));
    return s;
}

void RecordStore::report(const std::string& what) const {
    std::cerr << "tavro: save store " << file_.string() << ": " << what << "\n";
}

}  // namespace tavro
