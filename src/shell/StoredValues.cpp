/*
 * Turns loosely typed JSON into plain ints and strings. Both integer readers go through toInt, so
 * single values and list entries convert alike, and list readers keep one output entry for each
 * input entry.
 */
#include "shell/StoredValues.h"

#include <cmath>
#include <limits>

namespace tavro {

namespace {
int toInt(const nlohmann::json& v, int fallback) {
    if (v.is_number_integer()) {
        const auto n = v.get<int64_t>();
        if (n > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (n < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return int(n);
    }
    if (v.is_number_unsigned()) {
        const auto n = v.get<uint64_t>();
        return n > uint64_t(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(n);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // NaN fails both comparisons below and would reach the cast, so it must leave here; the
        // infinities take the fallback too.
        if (!std::isfinite(d)) return fallback;
        // Bounds come before the cast because converting an out-of-range double to int is
        // undefined. 3e9 gives INT_MAX, while -2.9 becomes -2.
        if (d >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
        if (d <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
        return int(d);
    }
    return fallback;
}
}  // namespace

int StoredValues::intOr(const nlohmann::json& v, int fallback) { return toInt(v, fallback); }

std::vector<int> StoredValues::ints(const nlohmann::json& v) {
    std::vector<int> out;
    if (!v.is_array()) return out;
    out.reserve(v.size());
    for (const auto& e : v) out.push_back(toInt(e, 0));
    return out;
}

std::vector<int> StoredValues::ints(const nlohmann::json& v, size_t length, int fill) {
    // Fill applies to missing entries, not bad ones: [1,"x"] with length 4 and fill 7 gives 1, 0,
    // 7, 7.
    auto out = ints(v);
    out.resize(length, fill);
    return out;
}

std::vector<std::string> StoredValues::strings(const nlohmann::json& v) {
    std::vector<std::string> out;
    if (!v.is_array()) return out;
    out.reserve(v.size());
    for (const auto& e : v) out.push_back(e.is_string() ? e.get<std::string>() : std::string());
    return out;
}

}  // namespace tavro
