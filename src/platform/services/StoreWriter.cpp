#include "services/StoreWriter.h"

#include <iostream>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

#include "services/StoreFile.h"

namespace tavro {

StoreWriter::StoreWriter(StoreFile& file) : file_(file), thread_([this] { run(); }) {}

StoreWriter::~StoreWriter() { finish(); }

void StoreWriter::submit(SaveBatch batch) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(batch));
    }
    wake_.notify_one();  // with the lock let go, so that the writer does not wake only to wait for it
}

void StoreWriter::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::vector<SaveResult> StoreWriter::takeResults() {
    std::lock_guard lock(mutex_);
    return std::exchange(results_, {});
}

bool StoreWriter::finish() {
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) return carry_.empty();
        stopping_ = true;
        wake_.notify_one();
    }
    thread_.join();
    if (!carry_.empty()) {  // the thread is gone: this is the last try, the exit's
        SaveBatch last = std::move(carry_);
        carry_ = {};
        write(std::move(last));
    }
    if (carry_.empty()) return true;
    std::cerr << "tavro: save store " << file_.path().string() << ": " << carry_.rows.size()
              << " records could not be saved before the exit\n";
    return false;
}

void StoreWriter::run() {
#ifdef __linux__
    // A batch thread: woken by a frame's save, it waits for the frame's core instead of taking it.
    sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
#endif
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, with everything written
        SaveBatch batch = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        write(std::move(batch));
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

void StoreWriter::write(SaveBatch batch) {
    SaveBatch merged = std::move(carry_);
    carry_ = {};
    merged.overlay(std::move(batch));
    SaveResult result;
    result.ticket = merged.ticket;
    if (merged.empty()) {  // a save that asked for nothing: nothing to wait for
        result.landed = true;
        std::lock_guard lock(mutex_);
        results_.push_back(std::move(result));
        return;
    }
    try {
        if (file_.lost()) {
            needWhole_ = true;  // whatever file comes next, even one that cannot be made yet
            file_.startAfresh();
        }
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    if (result.error.empty() && needWhole_ && !merged.whole)
        result.error = "save.db was removed or replaced while the game ran";
    if (result.error.empty() && file_.write(merged, result.error)) {
        result.landed = true;
        needWhole_ = false;
    } else {
        // Asked for at the first failure, so that the next save can land once the folder lets it.
        result.needsWhole = needWhole_ && !merged.whole;
        std::cerr << "tavro: save store " << file_.path().string() << ": cannot save (" << result.error
                  << "); kept for the next save\n";
        carry_ = std::move(merged);
    }
    std::lock_guard lock(mutex_);
    results_.push_back(std::move(result));
}

}  // namespace tavro
