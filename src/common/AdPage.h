#pragma once
// What the ad web views share: how a loaded page is judged, the cache-buster every load
// carries, and the one way out to the system browser.
#include <string>

namespace tavro {

class Browser;
class WebView;

class AdPage {
public:
    AdPage() = delete;

    // The ad server's error pages: an empty title, or one holding "404", "Not" or "ページが".
    static bool titleFails(const std::string& title);
    // The page in the view failed: its title fails, or the server answered with an error status.
    static bool pageFails(const WebView& view);
    // url + "&xram=" + a fresh number from 1 to 1000, so every load reaches the server.
    static std::string withCacheBuster(const std::string& url);
    // The address before its first "&xram=". With fromSecond, a cache-buster at the very start
    // does not count (the banner slots' rule).
    static std::string cutCacheBuster(const std::string& location, bool fromSecond);
    // Hands a tapped target to the browser, only as an absolute http/https address; other
    // schemes (javascript:, file:, intents...) come from outside content and are dropped.
    static bool mayOpenOutside(const std::string& target);
    // A navigation to target, from the page the view loaded (adUrl, fetched as adUrlRam and now
    // at location), is a tap on the ad that leaves for the browser.
    static bool isClickOut(const std::string& target, const std::string& location, const std::string& adUrl,
                           const std::string& adUrlRam, bool fromSecond);
    static bool openOutside(Browser& browser, const std::string& target);
    // An answer body that reads as text: well-formed UTF-8 without NUL bytes.
    static bool isText(const std::string& body);
};

}  // namespace tavro
