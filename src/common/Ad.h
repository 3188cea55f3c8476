#pragma once
// One banner ad slot: an embedded web view showing one page of the ad server inside a stage
// rectangle. It judges each finished load by the page title, shows the view only while a
// screen wants it and the page is good, reloads on a one-second tick (counted only while the
// application is here), pauses and resumes with the application and the full-screen overlays,
// and sends taps on the ad to the system browser unless the filter list keeps them inside.
//
// Hidden views are moved, not detached: a parked view lies at y -1000 with its own x and size.
#include <cstdint>
#include <string>

#include "common/AdDispatcher.h"
#include "time/TimerService.h"

namespace tavro {

class AdContext;
class DisplayObject;
class WebView;
class WebViewHost;
struct LocationChanging;

class Ad {
public:
    static inline const std::string DISPLAY_OK = "DISPLAY_OK";
    static inline const std::string DISPLAY_NG = "DISPLAY_NG";
    static inline const std::string CLICK = "CLICK";

    // Creates the view off the stage (-1000, -1000, 640 x 640); loads nothing yet.
    // The stage is the context's (AdContext::runtime()).
    Ad(AdContext& oya, std::string url, int reload_sec);
    ~Ad();
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    // Placement in stage points; fractions are cut toward zero.
    void _set(double x, double y, double width, double height);
    // Placed over a popup's placeholder: its position in its parent and its size.
    void _setOver(const DisplayObject& placeholder);
    void _set_location(double x, double y, double width, double height);
    void _reload_sec_over();
    void _reload();
    void _start();
    void _stop();
    void _chudan();
    void _onActive();
    bool is_conmplete() const { return ngFlg_ == 0 && compFlg_ == 1; }
    // The 100-point band at the bottom edge of Main's visible area.
    void _setDisplayFotter();

    [[nodiscard]] AdListenerHandle addEventListener(const std::string& type, AdListener fn, int priority = 0) {
        return dispatcher_.addEventListener(type, std::move(fn), priority);
    }
    bool dispatchEvent(const std::string& type) { return dispatcher_.dispatchEvent(type); }
    bool hasEventListener(const std::string& type) const { return dispatcher_.hasEventListener(type); }
    bool willTrigger(const std::string& type) const { return dispatcher_.willTrigger(type); }

    // Unix seconds of the last load that passed the title test; the interstitial compares them.
    int64_t timeStamp = 0;
    // The pause mark: set by a _chudan while the timer runs, cleared by _onActive.
    int chudanFlg = 0;

    // State as the tests and the interstitial read it.
    int ngFlg() const { return ngFlg_; }
    int compFlg() const { return compFlg_; }
    int StartFlg() const { return StartFlg_; }
    int timerFlg() const { return timerFlg_; }
    int timerCnt() const { return timerCnt_; }
    bool timerExists() const { return timerExists_; }
    const std::string& adUrl() const { return adUrl_; }
    const std::string& adUrl_ram() const { return adUrl_ram_; }
    WebView& webView() { return webView_; }

private:
    void load();  // new cache-buster and the view loads it; a refused address fails at once
    void loadFailed();
    void onComplete();
    void onError();
    void onTick();
    void onLocationChanging(LocationChanging& e);
    void startTimer();
    void show();
    void park();
    bool good() const { return is_conmplete(); }
    bool failed() const { return ngFlg_ == 1; }

    AdContext& oya_;
    TimerService& timers_;  // kept: the destructor may run while Main is half torn down
    WebViewHost& views_;
    WebView& webView_;
    AdDispatcher dispatcher_{*this};
    std::string adUrl_, adUrl_ram_;
    TimerId timer_ = 0;
    bool timerExists_ = false;
    int timerFlg_ = 0;
    int ngFlg_ = 99;  // 99 never loaded, 0 loading or good, 1 failed
    int adX_ = 0, adY_ = 0, adW_ = 0, adH_ = 0;
    int reload_sec_;
    int StartFlg_ = 0;
    int timerCnt_ = 0;
    int compFlg_ = 0;
    int reload_sec_ng_ = 10;
};

}  // namespace tavro
