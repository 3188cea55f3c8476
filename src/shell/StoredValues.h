#pragma once
// Reading values back from the save store. A record written by this game always holds what
// it expects; a damaged or foreign one may hold anything, so every read says what it falls back
// to instead of trusting the type or the length.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tavro {

class StoredValues {
public:
    // The integer value, or fallback when absent or not a number (reals are cut toward zero).
    static int intOr(const nlohmann::json& v, int fallback);
    // The list's integers (entries that are not numbers read 0); empty when it is no list.
    static std::vector<int> ints(const nlohmann::json& v);
    // The same, padded with fill or cut to exactly length entries.
    static std::vector<int> ints(const nlohmann::json& v, size_t length, int fill);
    // The list's texts (entries that are not texts read ""); empty when it is no list.
    static std::vector<std::string> strings(const nlohmann::json& v);
};

}  // namespace tavro
