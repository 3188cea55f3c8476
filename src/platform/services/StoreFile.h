#pragma once
// The save store's SQLite file, save.db: opened and read whole on the main thread at start, then
// written only by the store's writer thread.
//
// - A file that is not a database, or one whose tables are not the store's own (no primary key,
//   a view in place of a table, triggers, a test write that the schema refuses), is renamed to
//   save.db.damaged-<unix time> with a message on stderr saying what was wrong, and a new one made.
// - A row that is not a JSON object, or is larger or nested deeper than a record can be, is moved
//   to the table damaged_records (with the time found and why) and its record opens empty.
// - A file that cannot be written (read-only, full, over the size limit) still opens: the game
//   starts with what it holds and each write reports its failure.
// - A folder or file that cannot be opened at all throws std::runtime_error naming the path.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "services/SaveBatch.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tavro {

class StoreIo;

class StoreFile {
public:
    static constexpr size_t MAX_RECORD_BYTES = size_t(8) << 20;
    static constexpr int MAX_RECORD_DEPTH = 64;

    StoreFile(std::filesystem::path file, StoreIo& io);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    const std::filesystem::path& path() const { return file_; }
    // The rows read at start, by name; taken once.
    std::map<std::string, nlohmann::json> takeLoaded() { return std::move(loaded_); }
    int damagedRowsFound() const { return damagedFound_; }

    // Writes the batch's rows in one transaction; false, with error set, when nothing of it landed.
    bool write(const SaveBatch& batch, std::string& error);
    // Whether save.db is no longer the file opened (removed or replaced while the game runs).
    bool lost() const;
    // After lost(): keeps whatever now lies at the path aside and makes a new, empty store.
    void startAfresh();

private:
    void openDatabase();
    bool tryOpen();
    void closeDatabase();
    void setAside(const std::string& why);
    void createSchema();
    std::string foreignSchema();
    std::string probeWrite();
    bool tablesExist();
    void prepareStatements();
    void loadAll();
    void keepAside(const std::string& name, const std::string& text, const char* reason);
    void rememberIdentity();
    void reconnect();
    bool exec(const char* sql);
    bool writeRow(const std::string& name, const std::optional<std::string>& text);
    sqlite3_stmt* prepare(const char* sql);
    void report(const std::string& what) const;

    std::filesystem::path file_;
    StoreIo& io_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    bool schemaReady_ = false;  // false while the tables could not be made (a disk that refuses writes)
    std::map<std::string, nlohmann::json> loaded_;
    int damagedFound_ = 0;
    uint64_t device_ = 0, inode_ = 0;
};

}  // namespace tavro
