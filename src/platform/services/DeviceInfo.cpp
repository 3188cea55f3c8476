/*
 * Settles the system name, maker and screen size the game is told, with environment variables
 * overriding the defaults. A valid TAVRO_SCREEN sets screenFixed_, after which setMeasuredScreen()
 * changes nothing.
 */
#include "services/DeviceInfo.h"

#include <charconv>
#include <cstdlib>
#include <iostream>

namespace tavro {

namespace {

std::string envOr(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

#ifdef _WIN32
constexpr const char* kOs = "Windows";
#else
constexpr const char* kOs = "Linux";
#endif

bool parseInt(const char* b, const char* e, int& out) {
    auto [p, ec] = std::from_chars(b, e, out);
    // The whole range must be a positive number: trailing characters, a leading plus or space, and
    // values too big for int all fail.
    return ec == std::errc() && p == e && out > 0;
}

}  // namespace

DeviceInfo::DeviceInfo() : os_(envOr("TAVRO_OS", kOs)), maker_(envOr("TAVRO_MANUFACTURER", "Desktop")) {
    std::string screen = envOr("TAVRO_SCREEN", "");
    if (screen.empty()) return;
    if (parseSize(screen, width_, height_)) screenFixed_ = true;
    else std::cerr << "tavro: TAVRO_SCREEN=" << screen << " is not WIDTHxHEIGHT; ignored\n";
}

void DeviceInfo::setMeasuredScreen(int width, int height) {
    if (screenFixed_ || width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
}

bool DeviceInfo::parseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    // Parsed into locals so that a bad text leaves the caller's size alone. "1280x720" splits at
    // index 4 into 1280 and 720; "1280x720x2" fails on the leftover "x2".
    int w = 0, h = 0;
    const char* s = text.data();
    if (!parseInt(s, s + x, w) || !parseInt(s + x + 1, s + text.size(), h)) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace tavro
