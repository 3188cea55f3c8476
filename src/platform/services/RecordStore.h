#pragma once
// The game's saved data: one SQLite file, save.db, in the data folder, one row per record
// holding the record's keys as a JSON object.
//
// - All rows are read with one query when the store opens; open(name) then costs nothing and
//   gives the same Record for the same name for the life of the store.
// - flush(name) writes that row in one transaction (WAL journal, synchronous FULL): the data is
//   on disk when it returns. Writes without a flush wait for the record's next flush.
// - clear(name) deletes the row and empties the record.
// - A row that is not a JSON object is moved to the table damaged_records (with the time found)
//   and its record opens empty. A save.db that is not a database is renamed to
//   save.db.damaged-<unix time> with a message on stderr and a new one is made.
// - A data folder that cannot be made or written throws std::runtime_error naming the path.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "services/Record.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tavro {

class RecordStore {
public:
    explicit RecordStore(const std::filesystem::path& dataDir);
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    Record& open(const std::string& name);
    bool flush(const std::string& name);
    bool clear(const std::string& name);

    const std::filesystem::path& file() const { return file_; }
    int damagedRowsFound() const { return damagedFound_; }  // by this open

private:
    void openDatabase();
    bool tryOpen();
    void closeDatabase();
    void setAside();
    void createSchema();
    void loadAll();
    void keepAside(const std::string& name, const std::string& text, const char* reason);
    bool exec(const char* sql);
    bool writeRow(const std::string& name, const std::string& text);
    bool deleteRow(const std::string& name);
    sqlite3_stmt* prepare(const char* sql);
    void report(const std::string& what) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::map<std::string, nlohmann::json> loaded_;         // rows read at start-up, not yet opened
    std::map<std::string, std::unique_ptr<Record>> open_;  // records handed out
    int damagedFound_ = 0;
};

}  // namespace tavro
