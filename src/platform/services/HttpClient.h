#pragma once
// HTTP GET for the game, on the main thread: requests start at once and progress only in
// poll(), which the runtime calls once a frame and which never blocks. Every completion, error
// or not, is delivered from poll(), so a request's callback never runs inside get().
//
// Only http and https are fetched, redirects included (at most 10). Bodies are capped at
// kMaxBody bytes: a larger one is an error, never a cut-off success.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/AddressLog.h"
#include "services/HttpResponse.h"

namespace tavro {

using HttpRequestId = uint64_t;  // 0 is never a request

class HttpClient {
public:
    static constexpr size_t kMaxBody = 1 << 20;
    static constexpr int kDefaultTimeoutMs = 30000;
    using Done = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // timeoutMs <= 0 takes kDefaultTimeoutMs.
    HttpRequestId get(const std::string& url, int timeoutMs, Done done);
    // The request's callback will not run. Unknown or finished ids are ignored.
    void cancel(HttpRequestId id);
    void poll();
    size_t pending() const;  // requests whose callback has not run yet

    // The addresses asked for, in order, refused ones included: the last AddressLog::kEntries.
    const std::vector<std::string>& requestLog() const { return log_.entries(); }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    AddressLog log_;
};

}  // namespace tavro
