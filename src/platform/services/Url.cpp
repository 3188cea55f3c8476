/*
 * Sorts and joins addresses by searching for their delimiters, without decoding or normalising
 * them; resolve() uses scheme() to spot an absolute link and pathStart() to keep its edits behind
 * the base's host.
 */
#include "services/Url.h"

#include <cctype>

namespace tavro {

namespace {

bool schemeChar(char c, bool first) {
    unsigned char u = static_cast<unsigned char>(c);
    return std::isalpha(u) || (!first && (std::isdigit(u) || c == '+' || c == '-' || c == '.'));
}

// Where the path starts: after "scheme://authority".
size_t pathStart(const std::string& url) {
    size_t auth = url.find("//");
    if (auth == std::string::npos) return url.size();
    size_t end = url.find_first_of("/?#", auth + 2);
    return end == std::string::npos ? url.size() : end;
}

}  // namespace

std::string Url::scheme(const std::string& url) {
    size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return "";
    std::string s;
    for (size_t i = 0; i < colon; ++i) {
        // A colon further along does not make a scheme: "a/b:c" stops at the slash and counts as
        // relative.
        if (!schemeChar(url[i], i == 0)) return "";
        s += char(std::tolower(static_cast<unsigned char>(url[i])));
    }
    return s;
}

bool Url::isWeb(const std::string& url) {
    std::string s = scheme(url);
    if (s != "http" && s != "https") return false;
    size_t rest = s.size() + 1;
    if (url.compare(rest, 2, "//") != 0) return false;
    size_t hostEnd = url.find_first_of("/?#", rest + 2);
    return (hostEnd == std::string::npos ? url.size() : hostEnd) > rest + 2;
}

std::string Url::resolve(const std::string& base, const std::string& ref) {
    if (!scheme(ref).empty()) return ref;
    if (ref.rfind("//", 0) == 0) return scheme(base) + ":" + ref;
    size_t path = pathStart(base);
    if (ref.empty()) return base;
    if (ref[0] == '/') return base.substr(0, path) + ref;
    if (ref[0] == '#') return base.substr(0, base.find('#')) + ref;
    std::string noQuery = base.substr(0, base.find_first_of("?#", path));
    if (ref[0] == '?') return noQuery + ref;
    size_t slash = noQuery.rfind('/');
    if (slash == std::string::npos || slash < path) return noQuery + "/" + ref;
    return noQuery.substr(0, slash + 1) + ref;
}

}  // namespace tavro
