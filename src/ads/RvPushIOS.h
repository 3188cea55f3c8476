#pragma once
// iOS remote-notification registration: reads the notification environment from the
// application descriptor, subscribes (at most once a minute per object), and reports the
// device token to the push host. Records pushYes (a token arrived) and pushComp (the host took
// it) in the main record. Main owns the object for the rest of the run, so its token and the
// answer to its request still find it.
#include <cstdint>
#include <memory>
#include <string>

#include "services/CallbackList.h"
#include "services/HttpClient.h"

namespace tavro {

class Clock;
class PushRegistry;
class Record;
class Runtime;
class TextField;

class RvPushIOS {
public:
    static constexpr int64_t kGuardSeconds = 60;

    RvPushIOS(Runtime& rt, std::string app_id, std::string client_id, std::string domain, Record& so,
              const std::string& descriptor);
    ~RvPushIOS();
    RvPushIOS(const RvPushIOS&) = delete;
    RvPushIOS& operator=(const RvPushIOS&) = delete;

    void _regist();
    // The platform's token event.
    void onToken(const std::string& token);

    // "production", "development", or "" when the descriptor names neither.
    static std::string environmentOf(const std::string& descriptor);

    const std::string& apn_div() const { return apn_div_; }
    int64_t regDate() const { return regDate_; }
    // Diagnostics go here when a field is attached; players never see them.
    TextField* log = nullptr;

private:
    void trace(const std::string& line);
    void onAnswer(const HttpResponse& r);

    PushRegistry& push_;
    HttpClient& http_;
    const Clock& clock_;
    std::string app_id_, client_id_, domain_;
    Record& so_;
    std::string apn_div_;
    bool notifier_ = false;
    int64_t regDate_ = 0;
    HttpRequestId request_ = 0;
    CallbackHandle<const std::string&> tokenListener_;
};

}  // namespace tavro
