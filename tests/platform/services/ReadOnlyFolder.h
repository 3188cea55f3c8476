#pragma once
// Makes a folder refuse new files and removals for the life of this object, for the root user
// too: root ignores permissions, so there the folder is made unchangeable (chattr +i, where the
// file system has it); anyone else loses the write permission. active() says whether the folder
// really refuses a new file; tests skip when it does not.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace tavro::test {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        if (::geteuid() == 0) {
            root_ = true;
            std::system(("chattr +i '" + folder_.string() + "' 2>/dev/null").c_str());
        } else {
            ::chmod(folder_.c_str(), 0555);
        }
        const std::filesystem::path probe = folder_ / ".read-only-probe";
        active_ = !std::ofstream(probe).is_open();
        std::error_code ec;
        std::filesystem::remove(probe, ec);
    }
    ~ReadOnlyFolder() { lift(); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool active() const { return active_; }
    // Why the folder could not be made read-only, for a skip.
    std::string why() const {
        return root_ ? "running as root, and this file system (or this user) cannot make a folder unchangeable"
                     : "the folder still takes new files without its write permission";
    }
    void lift() {
        if (root_) std::system(("chattr -i '" + folder_.string() + "' 2>/dev/null").c_str());
        else ::chmod(folder_.c_str(), 0755);
        active_ = false;
    }

private:
    std::filesystem::path folder_;
    bool root_ = false;
    bool active_ = false;
};

}  // namespace tavro::test
