#pragma once
// Opens an address in the system's browser.
//
// Only absolute http/https addresses of at most kMaxLength bytes that parse as URLs with a
// valid host, in valid UTF-8 with no control or bidirectional-override characters, are handed
// over; others are refused and not logged. On Linux the opener ("xdg-open", or the
// program in TAVRO_BROWSER_OPENER, or the one given) is started with posix_spawnp and the
// address as its one argument, never through a shell; its process is reaped by poll(). On
// Windows the system's URL handler opens it. In recording mode (headless) nothing starts and
// the address is only logged.
#include <string>
#include <vector>

#include "services/AddressLog.h"

namespace tavro {

class Browser {
public:
    enum class Mode { Spawn, Record };
    static constexpr size_t kMaxLength = 2048;

    // An empty opener takes TAVRO_BROWSER_OPENER, else "xdg-open".
    explicit Browser(Mode mode, std::string opener = "");
    ~Browser();
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    // Whether the address was handed over (or recorded).
    bool open(const std::string& url);
    void poll();  // reaps openers that have ended
    size_t runningOpeners() const { return children_.size(); }

    static bool acceptable(const std::string& url);
    // The addresses handed over, in order: the last AddressLog::kEntries.
    const std::vector<std::string>& openedLog() const { return opened_.entries(); }

private:
    bool launch(const std::string& url);

    Mode mode_;
    std::string opener_;
    std::vector<int> children_;  // process ids not yet reaped
    AddressLog opened_;
};

}  // namespace tavro
