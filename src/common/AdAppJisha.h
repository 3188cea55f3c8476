#pragma once
// The promotion wall's web view: loads the wall page only when the wall opens, judges it by
// its title, shows it on the page-area rectangle while wanted and sends taps in the loaded page
// out to the system browser. Hidden by an empty view rectangle.
#include <string>

#include "display/Geometry.h"

namespace tavro {

class AdContext;
class WebView;
class WebViewHost;
struct LocationChanging;

class AdAppJisha {
public:
    // The clip that owns the view and hears how the page went.
    class Owner {
    public:
        virtual void _complete() = 0;
        virtual void _error() = 0;
    protected:
        ~Owner() = default;
    };

    AdAppJisha(Owner& oya2, AdContext& oya, std::string url);
    ~AdAppJisha();
    AdAppJisha(const AdAppJisha&) = delete;
    AdAppJisha& operator=(const AdAppJisha&) = delete;

    // Takes the page-area rectangle (cut toward zero to whole points); loads nothing.
    void _set(const Rect& area);
    // Wanted: shows a page that passed, or starts a load with a fresh cache-buster.
    void _start();
    // Unwanted and hidden; a load in progress goes on.
    void _stop();

    // 1 from _start to _stop: Main reads it as "the wall is up".
    int StartFlg = 0;

    int ngFlg() const { return ngFlg_; }
    int compFlg() const { return compFlg_; }
    const std::string& adUrl() const { return adUrl_; }
    const std::string& adUrl_ram() const { return adUrl_ram_; }
    Rect rect() const { return {double(adX_), double(adY_), double(adW_), double(adH_)}; }
    WebView& webView() { return webView_; }

private:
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
    int ngFlg_ = 99;  // 99 never loaded, 0 passed, 1 failed
    int compFlg_ = 0;
    int adX_ = 0, adY_ = 0, adW_ = 0, adH_ = 0;
};

}  // namespace tavro
