#include "ads/MyMovie.h"

#include "common/AdPage.h"
#include "common/MyUtil.h"

#include <cctype>

namespace tavro {

void MyMovie::_get_movie_url(const std::string& domain, int appID) {
    if (request_) http_.cancel(request_);
    request_ = 0;
    if (domain.empty()) return;  // ads are down
    const std::string url = domain + "/api_v1/get_movie_urlstall.php?ram=" +
                            std::to_string(MyUtil::xGetRandom(1, 99999)) + "&app_id=" + std::to_string(appID);
    request_ = http_.get(url, 0, [this](const HttpResponse& r) { answered(r); });
}

void MyMovie::answered(const HttpResponse& r) {
    request_ = 0;
    if (!r.ok() || r.status < 200 || r.status >= 300) return;  // an error page never goes into a share text
    if (auto url = addressIn(r.body)) movie_url = *url;       // anything else counts as a failed request
}

// The trimmed body when it is one absolute http or https address and nothing else: a 2xx
// answer can still be an HTML page or a message of several lines.
std::optional<std::string> MyMovie::addressIn(const std::string& body) {
    if (!AdPage::isText(body)) return std::nullopt;
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t from = 0, to = body.size();
    while (from < to && blank(static_cast<unsigned char>(body[from]))) ++from;
    while (to > from && blank(static_cast<unsigned char>(body[to - 1]))) --to;
    const std::string url = body.substr(from, to - from);
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F || c == '<' || c == '>' || c == '"') return std::nullopt;
    std::string lower;
    for (unsigned char c : url.substr(0, 8)) lower += char(std::tolower(c));
    size_t rest = 0;
    if (lower.starts_with("https://")) rest = 8;
    else if (lower.starts_with("http://")) rest = 7;
    else return std::nullopt;
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return std::nullopt;  // no host
    return url;
}

}  // namespace tavro
