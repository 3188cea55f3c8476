/*
 * Drives one banner web view from four inputs: calls from its screen, page events, a one-second
 * tick, and pause and resume. A load clears compFlg_, and the finished page sets it or marks a
 * failure in ngFlg_; the view is moved onto the stage only when the page is good, the slot is
 * started and no pause holds it back. Listeners hear DISPLAY_OK or DISPLAY_NG as this changes.
 * Placing a slot may already load its page, while _start makes it wanted and sets the tick going.
 */
#include "common/Ad.h"

#include <cmath>
#include <iostream>

#include "common/AD_NG.h"
#include "common/AdContext.h"
#include "common/AdPage.h"
#include "common/MyUtil.h"
#include "display/DisplayObject.h"
#include "display/Stage.h"
#include "runtime/Runtime.h"
#include "services/Services.h"
#include "services/Url.h"
#include "services/WebView.h"
#include "services/WebViewHost.h"
#include "time/Clock.h"

namespace tavro {

namespace {
constexpr int kParkedY = -1000;
constexpr int64_t kTickMs = 1000;
constexpr int kBandHeight = 100;

// Cuts toward zero, so -50.7 becomes -50, where rounding down would give -51.
int cut(double v) { return static_cast<int>(std::trunc(v)); }
}  // namespace

Ad::Ad(AdContext& oya, std::string url, int reload_sec)
    : oya_(oya), timers_(oya.runtime().timers()), views_(oya.runtime().services().webViews()),
      webView_(views_.create()), adUrl_(std::move(url)),
      reload_sec_(reload_sec) {
    webView_.setViewport({-1000, -1000, 640, 640});
    webView_.addErrorListener([this](const std::string&) { onError(); });
    webView_.addLocationChangingListener([this](LocationChanging& e) { onLocationChanging(e); });
    webView_.addCompleteListener([this] { onComplete(); });
}

Ad::~Ad() {
    if (timerExists_) timers_.stop(timer_);
    views_.destroy(webView_);
}

void Ad::_set(double x, double y, double width, double height) {
    _set_location(x, y, width, height);
    _reload_sec_over();
}

void Ad::_setOver(const DisplayObject& placeholder) {
    _set(placeholder.x(), placeholder.y(), placeholder.width(), placeholder.height());
}

void Ad::_set_location(double x, double y, double width, double height) {
    adX_ = cut(x);
    adY_ = cut(y);
    adW_ = cut(width);
    adH_ = cut(height);
    // A started good slot placed anew shows even while paused, without an event.
    if (StartFlg_ == 1 && good()) show();
    else park();
}

void Ad::_reload_sec_over() {
    // A load still running has ngFlg_ 0 and is left alone until the counter reaches reload_sec_.
    // With a reload_sec_ of 0 each placement loads anew.
    if (ngFlg_ == 1 || ngFlg_ == 99 || timerCnt_ >= reload_sec_) _reload();
}

void Ad::_reload() {
    ngFlg_ = 0;
    load();
}

void Ad::load() {
    // Leaves ngFlg_ alone. After a failure the caller must go through _reload, or onComplete would
    // still see the old 1 and park the new page.
    timerCnt_ = 0;
    compFlg_ = 0;
    adUrl_ram_ = AdPage::withCacheBuster(adUrl_);
    // The platform refuses anything but http/https (no host set, for one): fail at once.
    if (!Url::isWeb(adUrl_ram_)) {
        loadFailed();
        return;
    }
    webView_.loadURL(adUrl_ram_);
}

void Ad::loadFailed() {
    webView_.stop();
    ngFlg_ = 1;
    park();
    dispatchEvent(DISPLAY_NG);
}

void Ad::_start() {
    if (!oya_.adNG()) {  // Main builds the filter list before any slot; without it nothing starts
        std::cerr << "no adNG!!!!!!!!!!!!!!\n";
        return;
    }
    StartFlg_ = 1;
    if (good()) {
        if (chudanFlg == 0) {
            show();
            dispatchEvent(DISPLAY_OK);
        } else {
            // Paused: StartFlg_ stays 1, so _onActive can show the page later.
            park();
            dispatchEvent(DISPLAY_NG);
        }
    } else if (ngFlg_ == 1 || ngFlg_ == 99) {
        _reload();
    }
    if (reload_sec_ > 0 && timerFlg_ == 0) startTimer();
}

void Ad::startTimer() {
    // timerExists_ stays true after a pause has stopped the tick, which is how _onActive knows
    // there is one to restart.
    if (timerExists_) timers_.stop(timer_);
    timer_ = timers_.start(kTickMs, 0, [this] { onTick(); });
    timerExists_ = true;
    timerFlg_ = 1;
}

void Ad::_stop() {
    // The tick is not stopped here: a failed page is still retried, and the counter of a good one
    // grows until the next placement reloads it.
    StartFlg_ = 0;
    dispatchEvent(DISPLAY_NG);
    park();
}

void Ad::_chudan() {
    park();
    dispatchEvent(DISPLAY_NG);
    if (timerFlg_ == 1) chudanFlg = 1;
}

void Ad::_onActive() {
    chudanFlg = 0;
    if (StartFlg_ == 1 && good()) {
        show();
        dispatchEvent(DISPLAY_OK);
    } else if (StartFlg_ == 1 && failed()) {
        _reload();
    }
    if (timerExists_ && timerFlg_ == 0) startTimer();  // the counter keeps its value
}

void Ad::_setDisplayFotter() {
    const int W = static_cast<int>(Stage::kWidth), H = static_cast<int>(Stage::kHeight);
    const int cmX = oya_.displayWidth(), cmY = oya_.displayHeight();
    if (cmX > W) {  // a wider screen: the band spans the whole visible width
        // The extra width is split evenly. With W 640 and cmX 740, sa2 is 50, so the band runs
        // from -50 and is 740 wide.
        const int sa2 = (cmX - W) / 2;
        _set(-sa2, H - kBandHeight, cmX, kBandHeight);
    } else if (cmY > H) {  // a taller one: the band sits at the visible area's bottom edge
        const int sa = (cmY - H) / 2;
        _set(0, H + sa - kBandHeight, W, kBandHeight);
    } else {
        _set(0, H - kBandHeight, W, kBandHeight);
    }
}

void Ad::onComplete() {
    // A completion that follows a failure cannot revive the slot; only _reload clears the mark.
    // The failure was already reported, so no event is sent.
    if (failed()) {
        park();
        return;
    }
    // Once a page has passed, a further completion without a title is ignored, so it cannot turn
    // the good page into a failure.
    if (compFlg_ == 1 && webView_.title().empty()) return;
    if (AdPage::pageFails(webView_)) {
        ngFlg_ = 1;
        park();
        dispatchEvent(DISPLAY_NG);
        return;
    }
    ngFlg_ = 0;
    compFlg_ = 1;
    timeStamp = oya_.runtime().clock().unixSeconds();
    // A good page that arrives before _start or during a pause is kept parked and reported as
    // DISPLAY_NG; _start or _onActive shows it afterwards.
    if (StartFlg_ == 1 && timerFlg_ == 1 && chudanFlg == 0) {
        show();
        dispatchEvent(DISPLAY_OK);
    } else {
        park();
        dispatchEvent(DISPLAY_NG);
    }
}

void Ad::onError() {
    ngFlg_ = 1;
    park();
    dispatchEvent(DISPLAY_NG);
}

void Ad::onTick() {
    if (oya_.chudanFlg() == 1) {  // away: stop counting until _onActive or _start
        timers_.stop(timer_);
        timerFlg_ = 0;
        return;
    }
    ++timerCnt_;
    if (failed()) {
        // A failed page is retried on the tenth tick after its load began, whatever reload_sec_ is
        // and even when the slot is stopped.
        if (timerCnt_ >= reload_sec_ng_) _reload();
        return;
    }
    if (timerCnt_ < reload_sec_) return;
    if (StartFlg_ != 1) return;  // the counter grows on: the next placement reloads
    // Until the new page finishes compFlg_ is 0, so a placement made meanwhile parks the view, and
    // onComplete brings it back.
    load();                      // ngFlg stays 0, the view stays where it is
}

void Ad::onLocationChanging(LocationChanging& e) {
    const std::string& T = e.url;
    if (!oya_.adNG()) return;
    // Read at each navigation, so a newly fetched list applies at once. While it is empty, no
    // navigation is sent outside.
    const std::vector<std::string> list = oya_.adNG()->get_ng_list();
    if (list.empty()) return;
    for (const std::string& entry : list) {
        const std::string n = MyUtil::trim(entry);
        if (!n.empty() && T.find(n) != std::string::npos) return;
    }
    // compFlg_ is 0 during a load, so the slot's own page and its redirects are not taken for
    // taps.
    if (compFlg_ == 1 && AdPage::isClickOut(T, webView_.location(), adUrl_, adUrl_ram_, true)) {
        e.cancel();
        if (!AdPage::mayOpenOutside(T)) return;  // not a web address: dropped, not opened
        dispatchEvent(CLICK);
        AdPage::openOutside(oya_.runtime().services().browser(), T);
    }
}

void Ad::show() { webView_.setViewport({double(adX_), double(adY_), double(adW_), double(adH_)}); }

void Ad::park() { webView_.setViewport({double(adX_), double(kParkedY), double(adW_), double(adH_)}); }

}  // namespace tavro
