#include "services/Browser.h"

#include <curl/curl.h>

#include <cstdlib>
#include <iostream>

#include "services/Url.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#else
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace tavro {

Browser::Browser(Mode mode, std::string opener) : mode_(mode), opener_(std::move(opener)) {
    if (opener_.empty()) {
        const char* env = std::getenv("TAVRO_BROWSER_OPENER");
        opener_ = env && *env ? env : "xdg-open";
    }
}

Browser::~Browser() { poll(); }  // openers still running are left to finish on their own

namespace {

// Characters that change how the address reads rather than where it leads: controls (C0, DEL,
// C1) and the bidirectional marks, overrides and isolates that let a page show one host and mean
// another.
bool deceptive(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f ||
           (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

// Valid UTF-8 (no overlong forms, surrogates or values past U+10FFFF) with nothing deceptive.
bool plainText(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
        if (len == 0 || i + len > s.size()) return false;
        char32_t c = len == 1 ? b : b & (0x7f >> len);
        for (size_t k = 1; k < len; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + k]);
            if ((cont & 0xc0) != 0x80) return false;
            c = (c << 6) | (cont & 0x3f);
        }
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kLeast[len] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff) || deceptive(c)) return false;
        i += len;
    }
    return true;
}

// Whether curl's URL parser takes the address as an http(s) URL with a host it accepts. Spaces
// outside the host are left to the browser, which encodes them.
bool parsesWithHost(const std::string& url) {
    CURLU* u = curl_url();
    if (!u) return false;
    bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_ALLOW_SPACE) == CURLUE_OK;
    char* host = nullptr;
    if (ok && curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        ok = host && *host;
        curl_free(host);
    } else {
        ok = false;
    }
    curl_url_cleanup(u);
    return ok;
}

}  // namespace

bool Browser::acceptable(const std::string& url) {
    return url.size() <= kMaxLength && Url::isWeb(url) && plainText(url) && parsesWithHost(url);
}

bool Browser::open(const std::string& url) {
    if (!acceptable(url)) return false;
    if (mode_ == Mode::Spawn && !launch(url)) return false;
    opened_.add(url);
    return true;
}

#ifdef _WIN32

bool Browser::launch(const std::string& url) {
    int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, url.data(), int(url.size()), nullptr, 0);
    if (n <= 0) return false;
    std::wstring wide(size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, url.data(), int(url.size()), wide.data(), n);
    auto rc = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return rc > 32;
}

void Browser::poll() {}

#else

bool Browser::launch(const std::string& url) {
    std::string program = opener_, arg = url;  // posix_spawnp wants non-const strings
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        std::cerr << "tavro: cannot start " << opener_ << " to open an address\n";
        return false;
    }
    children_.push_back(int(pid));
    return true;
}

void Browser::poll() {
    std::erase_if(children_, [](int pid) {
        int status = 0;
        pid_t r = waitpid(pid_t(pid), &status, WNOHANG);
        return r == pid || r < 0;  // ended, or not ours any more
    });
}

#endif

}  // namespace tavro
