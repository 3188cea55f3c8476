#pragma once
// The game's saved data: one SQLite file, save.db, in the data folder, one row per record
// holding the record's keys as a JSON object (see services/StoreFile.h for damaged files).
//
// - All rows are read with one query when the store opens; open(name) then costs nothing and
//   gives the same Record for the same name for the life of the store.
// - flush(name) takes the record's text as it is now into the save being gathered; clear(name)
//   empties the record and puts the row's deletion into it. Writes without a flush wait for the
//   record's next flush.
// - commit() (the runtime calls it at the end of every frame) hands the gathered save to the
//   writer thread, which writes it in one transaction (WAL journal, synchronous FULL): the frame
//   never waits for the disk, and the disk holds whole saves only.
// - poll() (once a frame) tells the result listeners what became of each save, in order. A save
//   that fails is kept and written again with the next one; nothing flushed is dropped.
// - sync() commits and waits for every save so far; the game calls it where it must not go on
//   before the disk has its progress (a suspend, a scene switch). The store's end does the same
//   and tries a failed save once more.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "services/Record.h"
#include "services/ResultListenerList.h"
#include "services/SaveBatch.h"

namespace tavro {

class StoreFile;
class StoreIo;
class StoreWriter;

class RecordStore {
public:
    enum class SaveState { Pending, Landed, Failed };
    using ResultListener = ResultListenerList::Callback;

    explicit RecordStore(const std::filesystem::path& dataDir);
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    Record& open(const std::string& name);
    // Both return the ticket of the save they joined.
    uint64_t flush(const std::string& name);
    uint64_t clear(const std::string& name);

    void commit();
    // Collects the writer's results and tells the listeners; with wait, first waits for every
    // save handed over (headless runs, so that a run repeats exactly).
    void poll(bool wait = false);
    // commit() and poll(true); true when nothing is left unsaved.
    bool sync();

    // The ticket of the save being gathered (this frame's); the flushes still to come in the
    // frame join it.
    uint64_t gatheringTicket();
    SaveState state(uint64_t ticket) const;
    // True while the last save told failed and none has landed since.
    bool failing() const { return failing_; }
    // The listener stays while the handle does (ListenerHandle.h).
    [[nodiscard]] ResultListenerHandle addResultListener(ResultListener fn);

    const std::filesystem::path& file() const;
    int damagedRowsFound() const;  // by this open
    // The store's file layer, for tests that make writes fail.
    StoreIo& io() { return *io_; }

private:
    void stageWhole();
    std::string textOf(const Record& r) const;

    std::unique_ptr<StoreIo> io_;
    std::unique_ptr<StoreFile> file_;
    std::map<std::string, nlohmann::json> loaded_;         // rows read at start-up, not yet opened
    std::map<std::string, std::unique_ptr<Record>> open_;  // records handed out
    SaveBatch gathering_;
    uint64_t nextTicket_ = 1;
    uint64_t landedThrough_ = 0;  // every save up to this one is on disk
    std::set<uint64_t> failed_;   // told as failed and not landed since
    bool failing_ = false;
    std::shared_ptr<ResultListenerList> listeners_ = std::make_shared<ResultListenerList>();
    std::unique_ptr<StoreWriter> writer_;  // last: it goes first, finishing its writes
};

}  // namespace tavro
