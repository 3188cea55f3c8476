#pragma once
// The save store's file layer: SQLite's own, passed through unchanged, with one switch that makes
// the writes to the store's files fail the way a full disk or a failing drive does. The game never
// turns it on; the tests use it to play real failures as the root user, whom permissions do not stop.
#include <atomic>
#include <string>

struct sqlite3_vfs;

namespace tavro {

class StoreIo {
public:
    enum class Fault { None, DiskFull, WriteError };

    StoreIo();
    ~StoreIo();
    StoreIo(const StoreIo&) = delete;
    StoreIo& operator=(const StoreIo&) = delete;

    // The name to open databases with (registered with SQLite for the life of this object).
    const std::string& vfsName() const { return name_; }

    void failWrites(Fault fault) { fault_ = fault; }
    Fault fault() const { return fault_; }

private:
    std::string name_;
    std::atomic<Fault> fault_{Fault::None};
    sqlite3_vfs* vfs_ = nullptr;
};

}  // namespace tavro
