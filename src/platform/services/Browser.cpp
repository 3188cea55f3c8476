#include "services/Browser.h"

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

bool Browser::acceptable(const std::string& url) {
    if (url.size() > kMaxLength || !Url::isWeb(url)) return false;
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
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
