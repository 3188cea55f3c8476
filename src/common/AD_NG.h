#pragma once
// The filter list: address fragments whose navigations a banner slot keeps inside its view.
// Fetched from the ad server once a run (10 s time-out, a retry every 15 s after a failure
// until one answer arrives) and kept in the record "ng_ad_string", so an earlier run's list
// serves until the new one is in.
#include <string>
#include <vector>

#include "services/HttpClient.h"
#include "time/TimerService.h"

namespace tavro {

class AdContext;
class Record;
struct HttpResponse;

class AD_NG {
public:
    static constexpr int64_t kTimeoutMs = 10000;
    static constexpr int64_t kRetryMs = 15000;

    // Starts the first attempt at once. An empty host means ads are down: nothing is fetched.
    AD_NG(std::string domain, AdContext& oya);
    ~AD_NG();
    AD_NG(const AD_NG&) = delete;
    AD_NG& operator=(const AD_NG&) = delete;

    // The stored entries as they are now (a list replaced by an answer shows at the next call).
    std::vector<std::string> get_ng_list() const;
    void check_start();

    const std::string& url() const { return url_; }
    bool fetching() const { return request_ != 0; }
    bool done() const { return done_; }

private:
    void _complete(const HttpResponse& r);
    void _error();
    void _abortLoading();
    void _check_start_loop();
    void endAttempt();
    bool store(const std::string& body);

    AdContext& oya_;
    TimerService& timers_;  // kept: the destructor may run while Main is half torn down
    HttpClient& http_;
    std::string url_;
    Record& so_;
    HttpRequestId request_ = 0;
    TimerId timeout_timer_ = 0;
    TimerId send_timer_ = 0;
    bool retryAttached_ = false;
    bool done_ = false;
};

}  // namespace tavro
