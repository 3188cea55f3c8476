#pragma once
// One game per data folder: an exclusive lock on the folder's lock file, tavro.lock, held for the
// life of this object. A second copy on the same folder gets FolderInUse. The kernel lets the
// lock go when its process ends, however it ends, so a crashed copy never blocks the next one.
#include <filesystem>
#include <stdexcept>

namespace tavro {

class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataLock {
public:
    // Throws FolderInUse when another copy holds the folder, std::runtime_error when the lock
    // file cannot be made.
    explicit DataLock(const std::filesystem::path& dataDir);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

}  // namespace tavro
