#include "common/AdAppJisha.h"

#include <cmath>

#include "common/AdContext.h"
#include "common/AdPage.h"
#include "runtime/Runtime.h"
#include "services/Services.h"
#include "services/Url.h"
#include "services/WebView.h"
#include "services/WebViewHost.h"

namespace tavro {

namespace {
int cut(double v) { return static_cast<int>(std::trunc(v)); }
}  // namespace

AdAppJisha::AdAppJisha(Owner& oya2, AdContext& oya, std::string url)
    : oya2_(oya2), oya_(oya), views_(oya.runtime().services().webViews()),
      webView_(views_.create()), adUrl_(std::move(url)) {
    hide();
    webView_.addErrorListener([this](const std::string&) { onError(); });
    webView_.addLocationChangingListener([this](LocationChanging& e) { onLocationChanging(e); });
    webView_.addCompleteListener([this] { onComplete(); });
}

AdAppJisha::~AdAppJisha() { views_.destroy(webView_); }

void AdAppJisha::_set(const Rect& area) {
    adX_ = cut(area.x);
    adY_ = cut(area.y);
    adW_ = cut(area.width);
    adH_ = cut(area.height);
    hide();
}

void AdAppJisha::_start() {
    StartFlg = 1;
    if (ngFlg_ == 0) {  // a page passed, also one that finished while the wall was closed
        show();
        oya2_._complete();
        return;
    }
    adUrl_ram_ = AdPage::withCacheBuster(adUrl_);
    compFlg_ = 0;
    if (!Url::isWeb(adUrl_ram_)) {  // refused at once
        webView_.stop();
        oya2_._error();
        hide();
        ngFlg_ = 1;
        return;
    }
    webView_.loadURL(adUrl_ram_);  // replaces a load still running
}

void AdAppJisha::_stop() {
    StartFlg = 0;
    hide();
}

void AdAppJisha::onComplete() {
    // Unlike the full-screen ad, a page after a failure is judged again.
    if (AdPage::pageFails(webView_)) {
        ngFlg_ = 1;
        hide();
        oya2_._error();
        return;
    }
    ngFlg_ = 0;
    compFlg_ = 1;
    if (StartFlg == 1) {
        show();
        oya2_._complete();
    }
}

void AdAppJisha::onError() {
    ngFlg_ = 1;
    hide();
    oya2_._error();
}

void AdAppJisha::onLocationChanging(LocationChanging& e) {
    const std::string& fragment = oya_.adNetworkHost();
    if (!fragment.empty() && e.url.find(fragment) != std::string::npos) return;
    if (compFlg_ == 1 && AdPage::isClickOut(e.url, webView_.location(), adUrl_, adUrl_ram_, false)) {
        e.cancel();  // the wall stays up; a target that is not a web address is dropped
        AdPage::openOutside(oya_.runtime().services().browser(), e.url);
    }
}

void AdAppJisha::show() { webView_.setViewport(rect()); }

void AdAppJisha::hide() { webView_.setViewport({}); }

}  // namespace tavro
