/*
 * Takes one web view from loading through a verdict to display. _set starts the first load, and
 * the completion or error listener settles ngFlg_. The view is shown, and the owner told, once the
 * page has passed and _start has asked for it, whichever comes last. No later load undoes a
 * failure.
 */
#include "common/AdZengamen.h"

#include "common/AdContext.h"
#include "common/AdPage.h"
#include "runtime/Runtime.h"
#include "services/Services.h"
#include "services/Url.h"
#include "services/WebView.h"
#include "services/WebViewHost.h"

namespace tavro {

AdZengamen::AdZengamen(Owner& oya2, AdContext& oya, const std::string& domain, int appID, const std::string& vNo)
    : oya2_(oya2), oya_(oya), views_(oya.runtime().services().webViews()),
      webView_(views_.create()),
      adUrl_(domain + "/app_cm/300x250_disp.php?app_id=" + std::to_string(appID) + "&v_no=" + vNo) {
    hide();
    webView_.addErrorListener([this](const std::string&) { onError(); });
    webView_.addLocationChangingListener([this](LocationChanging& e) { onLocationChanging(e); });
    webView_.addCompleteListener([this] { onComplete(); });
}

AdZengamen::~AdZengamen() { views_.destroy(webView_); }

bool AdZengamen::loading() const { return webView_.loading(); }

void AdZengamen::_set(int x, int y) {
    setFlg_ = 1;
    adX_ = x;
    adY_ = y;
    adW_ = kWidth;
    adH_ = kHeight;
    hide();
    // Once the page has passed, another _set only changes the rectangle and leaves the view hidden
    // until the next _start.
    if (ngFlg_ != 0) load();
}

void AdZengamen::_reload() {
    if (setFlg_ == 1 && ngFlg_ != 1) load();
}

void AdZengamen::load() {
    adUrl_ram_ = AdPage::withCacheBuster(adUrl_);
    // While this is 0 no navigation counts as a click out, so the view's own load is not cancelled
    // by onLocationChanging.
    compFlg_ = 0;
    if (!Url::isWeb(adUrl_ram_)) {  // refused at once (no host set, for one)
        ngFlg_ = 1;
        hide();
        oya2_._error();
        return;
    }
    webView_.loadURL(adUrl_ram_);
}

void AdZengamen::_start() {
    StartFlg = 1;
    // With no verdict yet (99) nothing is shown here; StartFlg makes onComplete show the page when
    // it arrives.
    if (ngFlg_ == 0) {
        show();
        oya2_._complete();
    }
}

void AdZengamen::_stop() {
    StartFlg = 0;
    hide();
    // ngFlg_ keeps its value. A first load cut short leaves 99, so a later _start shows nothing
    // until a _reload has completed.
    webView_.stop();
}

void AdZengamen::onComplete() {
    if (ngFlg_ == 1) {  // a failure is final
        hide();
        return;
    }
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

void AdZengamen::onError() {
    ngFlg_ = 1;
    hide();
    oya2_._error();
}

void AdZengamen::onLocationChanging(LocationChanging& e) {
    const std::string& fragment = oya_.adNetworkHost();
    // The empty test matters: find on an empty fragment matches every address, which would keep
    // every tap inside the view.
    if (!fragment.empty() && e.url.find(fragment) != std::string::npos) return;
    if (compFlg_ == 1 && AdPage::isClickOut(e.url, webView_.location(), adUrl_, adUrl_ram_, false)) {
        e.cancel();  // the ad stays up; a target that is not a web address is dropped
        AdPage::openOutside(oya_.runtime().services().browser(), e.url);
    }
}

void AdZengamen::show() { webView_.setViewport({double(adX_), double(adY_), double(adW_), double(adH_)}); }

void AdZengamen::hide() { webView_.setViewport({}); }

}  // namespace tavro
