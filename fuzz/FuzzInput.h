#pragma once
// Helpers shared by the fuzz targets.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::fuzz {

inline std::string_view bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input cut at every NUL into at most n parts; missing parts are empty. Lets one input
// carry several texts (the tables of a chapter, a main record and a section record).
inline std::vector<std::string> parts(std::string_view in, size_t n) {
    std::vector<std::string> out(n);
    size_t i = 0;
    for (char c : in) {
        if (c == '\0' && i + 1 < n) ++i;
        else out[i] += c;
    }
    return out;
}

// A check the reader must keep whatever the input; a broken one stops the run as a crash.
inline void require(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace tavro::fuzz
