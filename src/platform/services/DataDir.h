#pragma once
// Where the game keeps its files: --data-dir when given, else the per-user data folder
// ($XDG_DATA_HOME/tavro, else ~/.local/share/tavro; on Windows the user's application-data folder).
#include <filesystem>
#include <string>

namespace tavro {

class DataDir {
public:
    // The folder to use; `option` is the --data-dir value (empty when not given).
    static std::filesystem::path resolve(const std::string& option);
    // Makes the folder (and its parents) when missing and checks that files can be made in it.
    // Throws std::runtime_error naming the path when it cannot be made or written.
    static void prepare(const std::filesystem::path& dir);
};

}  // namespace tavro
