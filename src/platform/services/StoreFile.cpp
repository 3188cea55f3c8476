#include "services/StoreFile.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <ctime>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "services/StoreIo.h"

namespace tavro {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Errors that mean the file itself is bad, not that the disk or the folder is.
bool fileIsBad(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Errors of the disk, the folder or another process, not of the file's contents.
bool diskRefused(int code) {
    switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_PERM: return true;
    default: return false;
    }
}

// A failed SQLite call, carrying its result code up to tryOpen.
struct SqliteError : std::runtime_error {
    explicit SqliteError(int c) : std::runtime_error(sqlite3_errstr(c)), code(c) {}
    int code;
};

// Tables that are not the store's own, with what is wrong with them.
struct ForeignSchema : std::runtime_error {
    using std::runtime_error::runtime_error;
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

// How deeply the text's arrays and objects nest, counted without parsing (strings skipped), and
// stopping once past the limit: a record nested 10^5 deep must not reach the parser or the writer.
bool nestedTooDeep(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

void parseRow(Row& row) {
    if (row.null) {
        row.reason = "no data";
        return;
    }
    if (row.text.size() > StoreFile::MAX_RECORD_BYTES) {
        row.reason = "larger than a record can be";
        return;
    }
    if (nestedTooDeep(row.text, StoreFile::MAX_RECORD_DEPTH)) {
        row.reason = "nested deeper than a record can be";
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

StoreFile::StoreFile(fs::path file, StoreIo& io) : file_(std::move(file)), io_(io) {
    try {
        openDatabase();
    } catch (...) {
        closeDatabase();
        throw;
    }
}

StoreFile::~StoreFile() { closeDatabase(); }

void StoreFile::openDatabase() {
    for (int attempt = 0;; ++attempt) {
        try {
            if (tryOpen()) break;
            if (attempt > 0) throw std::runtime_error("cannot make a new save store at " + file_.string());
            setAside("is not a save store");
        } catch (const ForeignSchema& e) {
            closeDatabase();
            loaded_.clear();
            if (attempt > 0) throw std::runtime_error("cannot make a new save store at " + file_.string());
            setAside(std::string("holds tables that are not the save store's (") + e.what() + ")");
        }
    }
    rememberIdentity();
}

// Opens, sets the journal up and reads every row; false when the file is not a usable database.
bool StoreFile::tryOpen() {
    int rc = sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             io_.vfsName().c_str());
    if (rc != SQLITE_OK)
        throw std::runtime_error("cannot open the save store " + file_.string() + ": " + sqlite3_errstr(rc));
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_extended_result_codes(db_, 1);
    rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (diskRefused(rc)) rc = SQLITE_OK;  // a file that cannot be written still opens; its saves say so
    if (rc == SQLITE_OK) {
        try {
            createSchema();
            if (schemaReady_ || tablesExist()) loadAll();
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

void StoreFile::closeDatabase() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    schemaReady_ = false;
}

// Keeps a file that cannot be used (and its journal) under another name, so nothing is lost.
void StoreFile::setAside(const std::string& why) {
    std::string base = file_.string() + ".damaged-" + std::to_string(std::time(nullptr));
    fs::path target = base;
    for (int n = 1; fs::exists(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(file_, target, ec);
    if (ec) throw std::runtime_error("cannot move the damaged save store " + file_.string() + " aside: " + ec.message());
    fs::path wal = file_.string() + "-wal";
    if (fs::exists(wal)) fs::rename(wal, target.string() + "-wal", ec);
    fs::remove(file_.string() + "-shm", ec);
    std::cerr << "tavro: " << file_.string() << " " << why << "; kept as " << target.string()
              << " and a new one made\n";
}

// Makes the tables when missing, then checks that the ones there are ours. A disk that refuses
// the writes leaves the store without tables for now: the first save tries again.
void StoreFile::createSchema() {
    if (!exec("CREATE TABLE IF NOT EXISTS records(name TEXT PRIMARY KEY NOT NULL, data TEXT NOT NULL)") ||
        !exec("CREATE TABLE IF NOT EXISTS damaged_records(id INTEGER PRIMARY KEY, name TEXT, data BLOB,"
              " found_at INTEGER NOT NULL, reason TEXT NOT NULL)")) {
        int rc = sqlite3_extended_errcode(db_);
        if (!diskRefused(rc)) throw SqliteError(rc);
        if (!tablesExist()) {
            report(std::string("cannot make its tables (") + sqlite3_errmsg(db_) + "); saves will fail until it can");
            return;
        }
    }
    if (std::string wrong = foreignSchema(); !wrong.empty()) throw ForeignSchema(wrong);
    prepareStatements();
    if (std::string wrong = probeWrite(); !wrong.empty()) throw ForeignSchema(wrong);
    schemaReady_ = true;
}

bool StoreFile::tablesExist() {
    Statement q{prepare("SELECT count(*) FROM sqlite_schema WHERE type = 'table'"
                        " AND name IN ('records', 'damaged_records')")};
    return sqlite3_step(q.s) == SQLITE_ROW && sqlite3_column_int(q.s, 0) == 2;
}

// What is wrong with the tables, or empty when they are the store's own.
std::string StoreFile::foreignSchema() {
    {
        Statement q{prepare("SELECT type, name FROM sqlite_schema WHERE name IN ('records', 'damaged_records')"
                            " OR (type = 'trigger' AND tbl_name IN ('records', 'damaged_records'))")};
        while (sqlite3_step(q.s) == SQLITE_ROW) {
            const std::string type = columnText(q.s, 0), name = columnText(q.s, 1);
            if (type == "trigger") return "a trigger " + name + " on its tables";
            if (type != "table") return name + " is a " + type + ", not a table";
        }
    }
    auto columns = [&](const char* table) {
        std::map<std::string, int> pk;  // column name to its place in the primary key
        Statement q{prepare((std::string("PRAGMA table_info(") + table + ")").c_str())};
        while (sqlite3_step(q.s) == SQLITE_ROW) pk[columnText(q.s, 1)] = sqlite3_column_int(q.s, 5);
        return pk;
    };
    const auto records = columns("records");
    if (!records.count("name") || !records.count("data")) return "records has no name or data column";
    if (records.at("name") != 1 || std::count_if(records.begin(), records.end(), [](auto& c) { return c.second; }) != 1)
        return "records has no primary key on name";
    const auto damaged = columns("damaged_records");
    for (const char* c : {"name", "data", "found_at", "reason"})
        if (!damaged.count(c)) return std::string("damaged_records has no ") + c + " column";
    return {};
}

// A write that the tables refuse (a check, a foreign key, anything the layout hides) shows here,
// at start, not as every save failing; nothing of it reaches the file.
std::string StoreFile::probeWrite() {
    if (!exec("BEGIN IMMEDIATE")) return {};  // another process or the disk: not the layout's fault
    std::string wrong;
    const std::string probe = "\x01store-probe";
    if (!writeRow(probe, std::string("{}")) || !writeRow(probe, std::nullopt) ||
        !exec("INSERT INTO damaged_records(name, data, found_at, reason) VALUES('probe', x'', 0, 'probe')")) {
        int rc = sqlite3_extended_errcode(db_);
        if (!diskRefused(rc)) wrong = std::string("a test write failed: ") + sqlite3_errmsg(db_);
    }
    exec("ROLLBACK");
    return wrong;
}

void StoreFile::prepareStatements() {
    if (upsert_) return;
    upsert_ = prepare("INSERT INTO records(name, data) VALUES(?1, ?2)"
                      " ON CONFLICT(name) DO UPDATE SET data = excluded.data");
    erase_ = prepare("DELETE FROM records WHERE name = ?1");
}

// Every record with one query; damaged rows are moved aside afterwards, in one transaction.
void StoreFile::loadAll() {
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

void StoreFile::keepAside(const std::string& name, const std::string& text, const char* reason) {
    Statement ins{prepare("INSERT INTO damaged_records(name, data, found_at, reason) VALUES(?1, ?2, ?3, ?4)")};
    sqlite3_bind_text(ins.s, 1, name.data(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(ins.s, 2, text.data(), int(text.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(ins.s, 3, sqlite3_int64(std::time(nullptr)));
    sqlite3_bind_text(ins.s, 4, reason, -1, SQLITE_STATIC);
    if (sqlite3_step(ins.s) == SQLITE_DONE) writeRow(name, std::nullopt);
    report("record \"" + name + "\" was damaged (" + reason + "); kept in damaged_records, opened empty");
}

bool StoreFile::write(const SaveBatch& batch, std::string& error) {
    // A file that was read-only when opened stays so for the connection: open it again, in case
    // it can be written now.
    if (!db_ || sqlite3_db_readonly(db_, "main") == 1) reconnect();
    if (!db_) {
        error = "cannot open it again";
        return false;
    }
    if (!schemaReady_) {
        try {
            createSchema();
        } catch (const std::exception& e) {
            error = std::string("cannot make its tables: ") + e.what();
            return false;
        }
        if (!schemaReady_) {
            error = std::string("cannot make its tables: ") + sqlite3_errmsg(db_);
            return false;
        }
    }
    if (!exec("BEGIN IMMEDIATE")) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    for (const auto& [name, text] : batch.rows) {
        if (!writeRow(name, text)) {
            error = sqlite3_errmsg(db_);
            exec("ROLLBACK");
            return false;
        }
    }
    if (exec("COMMIT")) return true;
    error = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
    return false;
}

void StoreFile::reconnect() {
    closeDatabase();
    try {
        if (!tryOpen()) closeDatabase();
    } catch (const std::exception&) {
        closeDatabase();
        // Left closed: the write below fails and says why, and the next one tries again.
    }
    loaded_.clear();  // the game's records are the ones in memory
}

bool StoreFile::writeRow(const std::string& name, const std::optional<std::string>& text) {
    sqlite3_stmt* s = text ? upsert_ : erase_;
    sqlite3_bind_text(s, 1, name.data(), int(name.size()), SQLITE_TRANSIENT);
    if (text) sqlite3_bind_text(s, 2, text->data(), int(text->size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
}

void StoreFile::rememberIdentity() {
#ifndef _WIN32
    struct stat st {};
    if (::stat(file_.c_str(), &st) == 0) {
        device_ = uint64_t(st.st_dev);
        inode_ = uint64_t(st.st_ino);
    }
#endif
}

bool StoreFile::lost() const {
#ifndef _WIN32
    struct stat st {};
    if (::stat(file_.c_str(), &st) != 0) return errno == ENOENT;
    return uint64_t(st.st_dev) != device_ || uint64_t(st.st_ino) != inode_;
#else
    return false;
#endif
}

void StoreFile::startAfresh() {
    closeDatabase();  // the last connection: it finishes its own journal and removes it
    std::error_code ec;
    const bool replaced = fs::exists(file_, ec);
    if (replaced) setAside("was replaced while the game ran");
    loaded_.clear();
    openDatabase();  // throws while the folder takes no new file; the next save tries again
    loaded_.clear();  // whatever a new file holds, the game's records are the ones in memory
    if (!replaced) std::cerr << "tavro: " << file_.string() << " was removed while the game ran; a new one is made\n";
}

bool StoreFile::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

sqlite3_stmt* StoreFile::prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
    if (rc != SQLITE_OK) throw SqliteError(sqlite3_extended_errcode(db_));
    return s;
}

void StoreFile::report(const std::string& what) const {
    std::cerr << "tavro: save store " << file_.string() << ": " << what << "\n";
}

}  // namespace tavro
