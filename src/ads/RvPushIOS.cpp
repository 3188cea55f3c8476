/*
 * Finds the push environment in the application descriptor and, only when there is one, listens
 * for device tokens. Registration is asked of the platform, the token comes back through the
 * listener, and a GET carries it to the host, whose answer ends the path. The environment is fixed
 * in the constructor and sent with each token. One request id tracks the latest GET, so that it
 * can be replaced or cancelled.
 */
#include "ads/RvPushIOS.h"

#include <cctype>

#include "runtime/Runtime.h"
#include "services/Record.h"
#include "services/Services.h"
#include "text/TextField.h"
#include "time/Clock.h"

namespace tavro {

namespace {
const std::string kProduction = "<string>production</string>";
const std::string kDevelopment = "<string>development</string>";

void eraseAll(std::string& s, const std::string& what) {
    for (size_t at; (at = s.find(what)) != std::string::npos;) s.erase(at, what.size());
}

void eraseFirst(std::string& s, const std::string& what) {
    if (size_t at = s.find(what); at != std::string::npos) s.erase(at, what.size());
}

// application/x-www-form-urlencoded
std::string formEncode(const std::string& v) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes are read as unsigned because a negative char would break both isalnum and the
    // table index. For example, "a b/" becomes "a+b%2F": the slash is 0x2F, so its digits are
    // entries 2 and 15.
    for (unsigned char c : v) {
        if (std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_') out += char(c);
        else if (c == ' ') out += '+';
        else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
}  // namespace

RvPushIOS::RvPushIOS(Runtime& rt, std::string app_id, std::string client_id, std::string domain, Record& so,
                     const std::string& descriptor)
    : push_(rt.services().push()), http_(rt.services().http()), clock_(rt.clock()), app_id_(std::move(app_id)),
      client_id_(std::move(client_id)), domain_(std::move(domain)), so_(so) {
    apn_div_ = environmentOf(descriptor);
    if (apn_div_.empty()) {
        trace("ERROR:app.xml");
        return;
    }
    notifier_ = true;
    tokenListener_ = push_.addTokenListener([this](const std::string& token) { onToken(token); });
}

RvPushIOS::~RvPushIOS() {
    // The callback captures this, so a pending request must not outlive the object.
    if (request_) http_.cancel(request_);
}

std::string RvPushIOS::environmentOf(const std::string& descriptor) {
    std::string s = descriptor;
    // Gaps go first, so that the tags and comment marks below match even when the descriptor
    // spreads or indents them. The last gap is the UTF-8 ideographic space.
    for (const char* gap : {"\n", "\r", "\t", " ", "\xE3\x80\x80"}) eraseAll(s, gap);
    // An entry commented out in the descriptor does not count (only its first occurrence goes).
    eraseFirst(s, "<!--" + kDevelopment + "-->");
    eraseFirst(s, "<!--" + kProduction + "-->");
    // Production wins when both entries remain.
    if (s.find(kProduction) != std::string::npos) return "production";
    if (s.find(kDevelopment) != std::string::npos) return "development";
    return "";
}

void RvPushIOS::_regist() {
    if (!notifier_) return;
    const int64_t t = clock_.unixSeconds();
    // After a call at 1000 s, one at 1059 is refused (59 < 60) and one at 1060 goes on. A refusal
    // leaves regDate_ alone, so repeated calls do not lengthen the wait.
    if (t - regDate_ < kGuardSeconds) {
        trace("regist refused: " + std::to_string(t - regDate_) + " s since the last");
        return;
    }
    regDate_ = t;
    trace("regist");
    if (!push_.supported()) {
        trace("remote notifications are not supported");
        return;
    }
    push_.registerDevice();
}

void RvPushIOS::onToken(const std::string& token) {
    trace("token: " + token);
    so_.set("pushYes", 1);
    so_.flush();
    const std::string url = domain_ + "/APN/regist.php?registration_id=" + formEncode(token) +
                            "&app_id=" + formEncode(app_id_) + "&client_id=" + formEncode(client_id_) +
                            "&apn_div=" + formEncode(apn_div_);
    trace("request: " + url);
    if (request_) http_.cancel(request_);
    request_ = http_.get(url, 0, [this](const HttpResponse& r) {
        // Cleared first, so that the id of a finished request is not cancelled later.
        request_ = 0;
        onAnswer(r);
    });
}

void RvPushIOS::onAnswer(const HttpResponse& r) {
    if (!r.ok()) {
        trace("io error: " + r.message);
        return;
    }
    trace("status: " + std::to_string(r.status));
    if (r.status == 200) {
        so_.set("pushComp", 1);
        so_.flush();
    }
    trace("complete");
}

void RvPushIOS::trace(const std::string& line) {
    if (log) log->appendText(line + "\n");
}

}  // namespace tavro
