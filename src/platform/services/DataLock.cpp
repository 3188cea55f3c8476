/*
 * Holds a data folder for one process through an open lock file: the constructor prepares the
 * folder, opens the file and takes the lock without waiting, and the destructor closes it, which
 * lets go. The file itself stays behind, so its presence alone means nothing.
 */
#include "services/DataLock.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "services/DataDir.h"

namespace tavro {

namespace {

std::string inUse(const std::filesystem::path& dir) {
    return "another copy of the game is using the data folder " + dir.string() + "; close it first";
}

}  // namespace

#ifdef _WIN32

DataLock::DataLock(const std::filesystem::path& dataDir) {
    DataDir::prepare(dataDir);
    // No sharing: a second open of the file fails while this handle lives.
    handle_ = CreateFileW((dataDir / "tavro.lock").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) {
        handle_ = nullptr;
        if (GetLastError() == ERROR_SHARING_VIOLATION) throw FolderInUse(inUse(dataDir));
        throw std::runtime_error("cannot make the lock file in " + dataDir.string());
    }
}

DataLock::~DataLock() {
    if (handle_) CloseHandle(handle_);
}

#else

DataLock::DataLock(const std::filesystem::path& dataDir) {
    DataDir::prepare(dataDir);
    const std::filesystem::path file = dataDir / "tavro.lock";
    // A flock lock belongs to the open file, which child processes would share; O_CLOEXEC keeps a
    // started program that outlives the game from holding the folder.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) throw std::runtime_error("cannot make the lock file " + file.string() + ": " + std::strerror(errno));
    int rc;
    // Only an interrupted call is tried again; LOCK_NB makes a held lock fail at once.
    while ((rc = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc == 0) return;
    // Saved because close() may change errno. The close is done by hand, as a throwing constructor
    // never reaches the destructor.
    const int err = errno;
    ::close(fd_);
    fd_ = -1;
    if (err == EWOULDBLOCK) throw FolderInUse(inUse(dataDir));
    throw std::runtime_error("cannot lock " + file.string() + ": " + std::strerror(err));
}

DataLock::~DataLock() {
    if (fd_ >= 0) ::close(fd_);
}

#endif

}  // namespace tavro
