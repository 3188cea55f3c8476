#include "services/Settings.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

namespace tavro {

namespace {

nlohmann::json readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nlohmann::json::object();  // no settings file: nothing set
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_object()) return j;
    std::cerr << "tavro: " << file.string() << " is not a JSON object; its settings are ignored\n";
    return nlohmann::json::object();
}

std::string pick(const nlohmann::json& file, const char* key, const char* envName) {
    const char* e = std::getenv(envName);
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
    while (!v.empty() && v.back() == '/') v.pop_back();
    return v;
}

}  // namespace tavro
