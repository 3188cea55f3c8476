/*
 * Settles the two server addresses once, at construction: a non-empty environment variable beats
 * the file's string, and whichever is taken goes through normalise(). A file that is missing or
 * unusable counts as an empty object, so start-up goes on with the environment alone.
 */
#include "services/Settings.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

namespace tavro {

namespace {

nlohmann::json ignored(const std::filesystem::path& file, const std::string& why) {
    std::cerr << "tavro: " << file.string() << " " << why << "; its settings are ignored\n";
    return nlohmann::json::object();
}

nlohmann::json readFile(const std::filesystem::path& file) {
    // Only a regular file is opened: a folder cannot be read and a FIFO would wait for ever.
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // Tested before ec, which a missing file may set too: having no file is normal and earns no
    // warning.
    if (status.type() == std::filesystem::file_type::not_found) return nlohmann::json::object();
    if (ec) return ignored(file, "cannot be read (" + ec.message() + ")");
    if (status.type() != std::filesystem::file_type::regular) return ignored(file, "is not a regular file");
    std::ifstream in(file, std::ios::binary);
    if (!in) return ignored(file, "cannot be read");
    std::string text;
    try {
        text.assign(std::istreambuf_iterator<char>(in), {});
    } catch (const std::ios_base::failure& e) {  // a read error, such as EIO
        return ignored(file, std::string("cannot be read (") + e.what() + ")");
    }
    // Parses without exceptions: bad JSON gives a discarded value, which is_object() turns down as
    // well.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object()) return j;
    return ignored(file, "is not a JSON object");
}

std::string pick(const nlohmann::json& file, const char* key, const char* envName) {
    const char* e = std::getenv(envName);
    // A variable holding only blanks still wins over the file and gives an empty host.
    if (e && *e) return Settings::normalise(e);
    auto it = file.find(key);
    return it != file.end() && it->is_string() ? Settings::normalise(it->get<std::string>()) : "";
}

}  // namespace

Settings::Settings(const std::filesystem::path& dataDir) {
    auto file = readFile(dataDir / "settings.json");
    adHost_ = pick(file, "adHost", "TAVRO_AD_HOST");
    pushHost_ = pick(file, "pushHost", "TAVRO_PUSH_HOST");
}

std::string Settings::normalise(const std::string& value) {
    const char* space = " \t\r\n";
    size_t b = value.find_first_not_of(space);
    if (b == std::string::npos) return "";
    std::string v = value.substr(b, value.find_last_not_of(space) - b + 1);
    if (v.find("://") == std::string::npos) v = "https://" + v;
    // Trailing slashes go, but not those of the scheme: "/" or "http://" names no host.
    const size_t host = v.find("://") + 3;
    while (v.size() > host && v.back() == '/') v.pop_back();
    return v.size() == host ? "" : v;
}

}  // namespace tavro
