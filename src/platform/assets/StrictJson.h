#pragma once
// JSON objects silently keep the last of two equal keys; in a library file that would drop a
// symbol or a field without a word. This parse refuses them. Private to the asset library.
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tavro {

struct DuplicateKey {
    std::string key;
    std::string place;  // JSON pointer of the object holding it
};

class StrictJson {
public:
    // Parses text into out. Returns the first key written twice, which stops the parse; throws
    // nlohmann::json::exception when the text is not JSON.
    static std::optional<DuplicateKey> parse(const std::string& text, nlohmann::json& out);
    // A key as one step of a JSON pointer ('~' and '/' escaped).
    static std::string escapePointer(const std::string& key);
};

}  // namespace tavro
