#pragma once
// The save store's writer thread: writes the batches handed to it one after another, in order,
// each in one transaction, and keeps the results for the main thread to collect.
//
// A batch that fails is kept and written again under the next one (the later rows win), so the
// disk goes from one whole save to a later whole save and never holds part of one. When save.db
// is removed or replaced under the game, a new one is made and the writer asks for a whole batch
// (every record) before it writes again.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "services/SaveBatch.h"

namespace tavro {

class StoreFile;

class StoreWriter {
public:
    explicit StoreWriter(StoreFile& file);
    ~StoreWriter();  // finish()
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    void submit(SaveBatch batch);
    // Blocks until every batch handed over so far has been written or has failed.
    void waitIdle();
    std::vector<SaveResult> takeResults();
    // Writes what is queued, tries a failed batch once more, and stops the thread. False when
    // something is left unsaved.
    bool finish();

private:
    void run();
    void write(SaveBatch batch);

    StoreFile& file_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<SaveBatch> queue_;
    std::vector<SaveResult> results_;
    bool busy_ = false;
    bool stopping_ = false;
    // Writer thread only:
    SaveBatch carry_;          // what failed, waiting for the next batch
    bool needWhole_ = false;   // a new file: nothing lands until a whole batch does
    std::thread thread_;
};

}  // namespace tavro
