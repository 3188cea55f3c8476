/*
 * Picks the folder for the game's files and proves it usable. resolve() only works out a path and
 * touches no folder; prepare() makes it and tests it by writing, throwing when either fails.
 */
#include "services/DataDir.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

#ifdef _WIN32
#include <shlobj.h>
#include <windows.h>
#endif

namespace tavro {
namespace fs = std::filesystem;

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

fs::path userDataRoot() {
#ifdef _WIN32
    PWSTR wide = nullptr;
    fs::path root;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &wide) == S_OK) root = fs::path(wide);
    // Needed whether or not the call succeeded; freeing null does nothing.
    CoTaskMemFree(wide);
    if (root.empty()) throw std::runtime_error("no per-user application-data folder");
    return root;
#else
    std::string xdg = env("XDG_DATA_HOME");
    if (!xdg.empty() && fs::path(xdg).is_absolute()) return xdg;  // the XDG rules ignore relative values
    std::string home = env("HOME");
    if (home.empty()) throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: give --data-dir");
    return fs::path(home) / ".local" / "share";
#endif
}

}  // namespace

fs::path DataDir::resolve(const std::string& option) {
    // The option is used as given, with no "tavro" folder added under it.
    if (!option.empty()) return option;
    return userDataRoot() / "tavro";
}

void DataDir::prepare(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The error code alone is not enough to go by, so the path is also checked to be a folder.
    if (ec || !fs::is_directory(dir))
        throw std::runtime_error("cannot make the data folder " + dir.string() +
                                 (ec ? ": " + ec.message() : ": not a folder"));
    // Permissions alone do not tell (read-only mounts, ACLs): try to make a file.
    fs::path probe = dir / ".tavro-write-test";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        // The flush pushes the byte out of the stream's buffer, so a write that the system refuses
        // shows here.
        if (!out || !(out << 'x') || !out.flush())
            throw std::runtime_error("cannot write in the data folder " + dir.string());
    }
    // Runs after the inner block has closed the stream, as Windows does not delete a file opened
    // this way. A failed removal is ignored, the write having already succeeded.
    fs::remove(probe, ec);
}

}  // namespace tavro
