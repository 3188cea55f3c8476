/*
 * Walks the argument list once, left to right, filling a LaunchOptions whose unset fields keep
 * their defaults. The first argument that does not fit ends the parse with UsageError; when an
 * option is repeated, the last value stands.
 */
#include "runtime/LaunchOptions.h"

#include <charconv>

namespace tavro {

namespace {

// Being unsigned, the parse refuses a minus sign, and trailing characters fail as well. "0" is a
// valid count, distinct from leaving the option out.
uint64_t frameCount(const std::string& s) {
    uint64_t n = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc{} || p != s.data() + s.size())
        throw UsageError("--frames takes a whole number, not '" + s + "'");
    return n;
}

}  // namespace

const char* LaunchOptions::usage() {
    return "usage: tavro [--data-dir DIR] [--headless] [--input FILE] [--frames N]\n"
           "             [--dump-state FILE] [--dump-tree FILE] [--screenshot FILE] [--help]\n";
}

LaunchOptions LaunchOptions::parse(const std::vector<std::string>& args) {
    LaunchOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop does not then read it as an option.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--data-dir") o.dataDir = value();
        else if (a == "--input") o.input = value();
        else if (a == "--frames") o.frames = frameCount(value());
        else if (a == "--dump-state") o.dumpState = value();
        else if (a == "--dump-tree") o.dumpTree = value();
        else if (a == "--screenshot") o.screenshot = value();
        else throw UsageError("unknown option '" + a + "'");
    }
    return o;
}

}  // namespace tavro
