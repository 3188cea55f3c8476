#pragma once
// The little address handling the services need: which scheme an address has, whether it is
// an absolute web address, and resolving a page's link against the page's address.
#include <string>

namespace tavro {

class Url {
public:
    // The scheme in lower case ("http"), or "" when the address has none (a relative one).
    static std::string scheme(const std::string& url);
    // An absolute http or https address with a host: "http://h/..." (scheme in any case).
    static bool isWeb(const std::string& url);
    // `ref` as an address from the page at `base` (absolute, "//host", "/path", "?q", "#f",
    // or relative to the base's folder). Dot segments are left as written.
    static std::string resolve(const std::string& base, const std::string& ref);
};

}  // namespace tavro
