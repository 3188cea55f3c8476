#pragma once
// The full-screen ad's web view: builds the page address, loads the page once at start-up,
// judges it by its title, shows it at (80, 235, 480, 400) while wanted and sends taps in the
// loaded page out to the system browser. Hidden by an empty view rectangle.
#include <string>

namespace tavro {

class AdContext;
class WebView;
class WebViewHost;
struct LocationChanging;

class AdZengamen {
public:
    // The clip that owns the view and hears how the page went.
    class Owner {
    public:
        virtual void _complete() = 0;  // the page is on screen
        virtual void _error() = 0;     // the page failed
    protected:
        ~Owner() = default;
    };

    static constexpr int kWidth = 480;
    static constexpr int kHeight = 400;

    AdZengamen(Owner& oya2, AdContext& oya, const std::string& domain, int appID, const std::string& vNo);
    ~AdZengamen();
    AdZengamen(const AdZengamen&) = delete;
    AdZengamen& operator=(const AdZengamen&) = delete;

    // Fixes the rectangle at (x, y), 480 x 400, and starts the first load.
    void _set(int x, int y);
    void _start();
    // Unwanted, hidden, and the load in progress is stopped.
    void _stop();
    // A fresh load with a new cache-buster (an opening after a load that was cut short).
    void _reload();

    // 1 from _start to _stop: Main reads it as "the full-screen ad is up".
    int StartFlg = 0;

    int ngFlg() const { return ngFlg_; }
    int compFlg() const { return compFlg_; }
    bool loading() const;
    const std::string& adUrl() const { return adUrl_; }
    const std::string& adUrl_ram() const { return adUrl_ram_; }
    WebView& webView() { return webView_; }

private:
    void load();
    void onComplete();
    void onError();
    void onLocationChanging(LocationChanging& e);
    void show();
    void hide();

    Owner& oya2_;
    AdContext& oya_;
    WebViewHost& views_;  // kept: the destructor may run while Main is half torn down
    WebView& webView_;
    std::string adUrl_, adUrl_ram_;
    int ngFlg_ = 99;  // 99 no answer yet, 0 passed, 1 failed
    int compFlg_ = 0;
    int setFlg_ = 0;
    int adX_ = 0, adY_ = 0, adW_ = kWidth, adH_ = kHeight;
};

}  // namespace tavro
