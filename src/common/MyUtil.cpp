#include "common/MyUtil.h"

#include <cmath>
#include <cstdint>

#include "display/DisplayObject.h"
#include "services/Browser.h"
#include "time/Random.h"

namespace tavro {

int MyUtil::xGetRandom(int nMin, int nMax) {
    // The span in 64 bits, so that the widest int ranges do not overflow.
    const int64_t span = int64_t{nMax} - nMin + 1;
    const auto offset = static_cast<int64_t>(std::floor(Random::uniform() * static_cast<double>(span)));
    return static_cast<int>(nMin + offset);
}

std::string MyUtil::trim(const std::string& str) {
    constexpr const char* kStripped = " \n\r";
    const size_t first = str.find_first_not_of(kStripped);
    if (first == std::string::npos) return {};
    const size_t last = str.find_last_not_of(kStripped);
    return str.substr(first, last - first + 1);
}

bool MyUtil::webOpen(Browser& browser, const std::string& url) {
    // A link the device cannot follow must never take the game down with it.
    try {
        return browser.open(url);
    } catch (...) {
        return false;
    }
}

Point MyUtil::getGlobalPoint(const DisplayObject& obj) { return obj.localToStage({0, 0}); }

double MyUtil::_absXY(Point first, Point second) {
    const double dx = second.x - first.x;
    const double dy = second.y - first.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace tavro
