/*
 * Fetches a list of text entries from the server, keeps it in a record and hands out copies of it.
 * An attempt ends in an answer, an error or a time-out, and the last two share one path that lets
 * the repeating retry timer start the next attempt. Once a text answer has been taken, done_
 * blocks further attempts for the life of the object. The stored list is replaced only by a
 * non-empty answer, so failures leave the old one in use.
 */
#include "common/AD_NG.h"

#include "common/AdContext.h"
#include "common/AdPage.h"
#include "common/MyUtil.h"
#include "runtime/Runtime.h"
#include "services/Record.h"
#include "services/RecordStore.h"
#include "services/Services.h"
#include "services/Url.h"

namespace tavro {

namespace {
constexpr const char* kRecord = "ng_ad_string";
constexpr const char* kKey = "ngArray";

bool success(int status) { return status >= 200 && status < 300; }

std::vector<std::string> splitCrLf(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    // "a\r\nb" gives "a" and "b": the break is at 1, so the next search starts at 3. A lone "\n"
    // does not split, and two breaks in a row leave an empty entry, which the banner slot skips.
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
    return out;
}
}  // namespace

AD_NG::AD_NG(std::string domain, AdContext& oya)
    : oya_(oya), timers_(oya.runtime().timers()), http_(oya.runtime().services().http()),
      url_(domain.empty() ? "" : domain + "/api_v1/ad_ng_list.php"),
      so_(oya.runtime().services().store().open(kRecord)) {
    if (!so_.get(kKey).is_array()) so_.set(kKey, nlohmann::json::array());
    if (!url_.empty()) check_start();
}

// The callbacks capture this, so the request and both timers must end with the object.
AD_NG::~AD_NG() {
    if (request_) http_.cancel(request_);
    if (timeout_timer_) timers_.stop(timeout_timer_);
    if (send_timer_) timers_.stop(send_timer_);
}

std::vector<std::string> AD_NG::get_ng_list() const {
    std::vector<std::string> out;
    const nlohmann::json& list = so_.get(kKey);
    if (!list.is_array()) return out;
    for (const auto& e : list)
        if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

void AD_NG::check_start() {
    if (done_ || url_.empty()) return;
    if (request_) http_.cancel(request_);
    const std::string address = url_ + "?xram=" + std::to_string(MyUtil::xGetRandom(1, 1000));
    request_ = http_.get(address, int(kTimeoutMs), [this](const HttpResponse& r) {
        request_ = 0;
        if (r.ok() && success(r.status)) _complete(r);
        else _error();
    });
    if (timeout_timer_) timers_.stop(timeout_timer_);
    timeout_timer_ = timers_.start(kTimeoutMs, 1, [this] {
        timeout_timer_ = 0;
        _abortLoading();
    });
    retryAttached_ = false;  // the 15 s timer ticks on without effect while this attempt runs
}

void AD_NG::endAttempt() {
    // On a time-out the request is still running and is cancelled here; on an answer request_ is
    // already 0 and only the timer is left to stop.
    if (request_) http_.cancel(request_);
    request_ = 0;
    if (timeout_timer_) timers_.stop(timeout_timer_);
    timeout_timer_ = 0;
}

void AD_NG::_complete(const HttpResponse& r) {
    endAttempt();
    // An answer that is not text counts as a failure and is retried like one.
    if (!store(r.body)) {
        _error();
        return;
    }
    done_ = true;
    retryAttached_ = false;
}

bool AD_NG::store(const std::string& body) {
    if (!AdPage::isText(body)) return false;
    const std::string text = MyUtil::trim(body);
    if (text.empty()) return true;  // an empty answer ends fetching; the stored list stays
    nlohmann::json list = nlohmann::json::array();
    for (auto& entry : splitCrLf(text)) list.push_back(std::move(entry));
    so_.set(kKey, std::move(list));
    so_.flush();  // the store writes nothing on its own: unflushed, a close would lose it
    return true;
}

void AD_NG::_error() {
    endAttempt();
    retryAttached_ = true;
    // One timer serves all retries. If the first failure is at 0 s, the tick at 15 s starts an
    // attempt; should that time out at 25 s, the tick at 30 s starts the next.
    if (!send_timer_) send_timer_ = timers_.start(kRetryMs, 0, [this] { _check_start_loop(); });
}

void AD_NG::_abortLoading() { _error(); }

void AD_NG::_check_start_loop() {
    if (retryAttached_) check_start();
}

}  // namespace tavro
