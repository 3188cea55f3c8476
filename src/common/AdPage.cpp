/*
 * Judges loaded ad pages and routes the navigations that leave them, with static functions that
 * keep no state between calls. A load goes out under the address withCacheBuster returns, and
 * cutCacheBuster strips that suffix again so isClickOut can compare the page on view with the
 * plain ad address. A target bound for the browser passes the address check in openOutside first.
 */
#include "common/AdPage.h"

#include <cstdint>

#include "common/MyUtil.h"
#include "services/Browser.h"
#include "services/Url.h"
#include "services/WebView.h"

namespace tavro {

namespace {
constexpr const char* kCacheBuster = "&xram=";
constexpr int kFirstErrorStatus = 400;
}  // namespace

bool AdPage::titleFails(const std::string& title) {
    return title.empty() || title.find("404") != std::string::npos || title.find("Not") != std::string::npos ||
           title.find("ページが") != std::string::npos;
}

bool AdPage::pageFails(const WebView& view) {
    return titleFails(view.title()) || view.status() >= kFirstErrorStatus;
}

std::string AdPage::withCacheBuster(const std::string& url) {
    return url + kCacheBuster + std::to_string(MyUtil::xGetRandom(1, 1000));
}

std::string AdPage::cutCacheBuster(const std::string& location, bool fromSecond) {
    const size_t at = location.find(kCacheBuster);
    if (at == std::string::npos || (fromSecond && at == 0)) return location;
    return location.substr(0, at);
}

bool AdPage::mayOpenOutside(const std::string& target) {
    return Url::isWeb(target) && Browser::acceptable(target);
}

bool AdPage::isClickOut(const std::string& target, const std::string& location, const std::string& adUrl,
                        const std::string& adUrlRam, bool fromSecond) {
    const std::string bare = cutCacheBuster(location, fromSecond);
    return bare == adUrl && location == adUrlRam && target != location && target != bare;
}

bool AdPage::openOutside(Browser& browser, const std::string& target) {
    if (!mayOpenOutside(target)) return false;
    return MyUtil::webOpen(browser, target);
}

bool AdPage::isText(const std::string& body) {
    static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    for (size_t i = 0; i < body.size();) {
        const auto lead = static_cast<unsigned char>(body[i]);
        if (lead == 0) return false;
        const int more = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        // The last continuation byte, at i + more, must lie inside the body, so a sequence cut off
        // at the end fails before the loop below reads past it.
        if (more < 0 || i + size_t(more) >= body.size() + (more == 0 ? 1 : 0)) return false;
        // The mask drops the length bits of the lead byte. E3 83 9A starts as 3, becomes 0xC3 and
        // ends as 0x30DA.
        uint32_t cp = more == 0 ? lead : lead & (0x3F >> more);
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(body[i + size_t(k)]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        if (cp < kLeast[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += size_t(more) + 1;
    }
    // An empty body never enters the loop and counts as text.
    return true;
}

}  // namespace tavro
