#include "services/WebView.h"

#include "services/HtmlPage.h"
#include "services/Url.h"

namespace tavro {

namespace {
constexpr int kPageTimeoutMs = 30000;
}

WebView::WebView(HttpClient& http) : http_(http) {}

WebView::~WebView() { stop(); }

void WebView::setViewport(const Rect& r) {
    if (r == viewport_) return;
    viewport_ = r;
    ++revision_;
}

void WebView::loadURL(const std::string& url) {
    stop();
    if (Url::isWeb(url)) changeLocation(url);
    // Refused addresses go through the client too, so the error arrives like any other.
    request_ = http_.get(url, kPageTimeoutMs, [this](const HttpResponse& r) { finished(r); });
}

void WebView::stop() {
    if (request_) http_.cancel(request_);
    request_ = 0;
}

bool WebView::navigate(const std::string& url) {
    LocationChanging e{url};
    for (auto& fn : changing_) fn(e);
    if (e.cancelled) return false;
    loadURL(url);
    return true;
}

void WebView::finished(const HttpResponse& r) {
    request_ = 0;
    if (!r.ok()) {
        title_.clear();
        link_.clear();
        ++revision_;
        for (auto& fn : error_) fn(r.message);
        return;
    }
    if (r.finalUrl != location_) changeLocation(r.finalUrl);
    status_ = r.status;
    title_ = HtmlPage::title(r.body);
    ++revision_;
    std::string href = HtmlPage::firstLink(r.body);
    link_ = href.empty() ? "" : Url::resolve(location_, href);
    for (auto& fn : complete_) fn();
}

void WebView::changeLocation(const std::string& url) {
    location_ = url;
    ++revision_;
    for (auto& fn : change_) fn(url);
}

void WebView::addLocationChangingListener(std::function<void(LocationChanging&)> fn) {
    changing_.push_back(std::move(fn));
}
void WebView::addLocationChangeListener(std::function<void(const std::string&)> fn) { change_.push_back(std::move(fn)); }
void WebView::addCompleteListener(std::function<void()> fn) { complete_.push_back(std::move(fn)); }
void WebView::addErrorListener(std::function<void(const std::string&)> fn) { error_.push_back(std::move(fn)); }

}  // namespace tavro
