#pragma once
// The servers the game talks to: the ad host and the push host.
//
// Read from settings.json in the data folder ({"adHost": "...", "pushHost": "..."}), each
// overridden by the environment variable TAVRO_AD_HOST / TAVRO_PUSH_HOST when that is set and
// not empty. A value is a base address with its scheme ("http://127.0.0.1:8080"); a bare host
// name means https. An unset host is empty: requests built on it fail at once, as offline.
#include <filesystem>
#include <string>

namespace tavro {

class Settings {
public:
    Settings() = default;
    explicit Settings(const std::filesystem::path& dataDir);

    const std::string& adHost() const { return adHost_; }      // base address without a trailing '/'
    const std::string& pushHost() const { return pushHost_; }

    // "example.org" -> "https://example.org"; "http://h:1/" -> "http://h:1"; blank -> "".
    static std::string normalise(const std::string& value);

private:
    std::string adHost_, pushHost_;
};

}  // namespace tavro
