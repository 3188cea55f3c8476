#pragma once
// The command line of the executable:
//   tavro [--data-dir DIR] [--headless] [--input FILE] [--frames N]
//         [--dump-state FILE] [--dump-tree FILE] [--screenshot FILE] [--help]
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavro {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LaunchOptions {
    std::string dataDir;
    bool headless = false;
    bool help = false;
    std::string input;
    std::optional<uint64_t> frames;
    std::string dumpState, dumpTree, screenshot;

    // Throws UsageError for an unknown option, a missing value or a bad number.
    static LaunchOptions parse(const std::vector<std::string>& args);
    static const char* usage();
};

}  // namespace tavro
