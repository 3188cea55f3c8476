#pragma once
// What the advertising objects see of the application context `Main`: its configuration, the
// ad objects it owns, and the glue it runs when they report. `Main` derives from it; the ad
// objects hold it as their context, so they can be tested against a small stand-in.
#include <memory>
#include <string>

#include "display/TouchEvent.h"

namespace tavro {

class AD_NG;
class Ad;
class Runtime;
class Record;
class Container;

class AdContext {
public:
    virtual ~AdContext();

    // The platform the game runs on: stage, library, timers, clocks, HTTP, web views, browser.
    virtual Runtime& runtime() = 0;
    // The main record of the save store ("tavro").
    virtual Record& mainRecord() = 0;
    // Main's own display list: the interstitial, the full-screen ad and the wall are its children.
    virtual Container& mainClip() = 0;

    // Configuration, read from the owner's settings. Hosts come with their scheme; empty when
    // none is set.
    const std::string& domain() const { return config_.domain; }
    int appID() const { return config_.appID; }
    const std::string& vNo() const { return config_.vNo; }
    static inline const std::string appName = "tavro";
    const std::string& push_app_id() const { return config_.push_app_id; }
    const std::string& push_client_id() const { return config_.push_client_id; }
    const std::string& push_domain() const { return config_.push_domain; }
    // The app's page on the ad server, as the share texts name it: the configured base address
    // (scheme included) with the push application id as its path.
    std::string appPageUrl() const;
    static constexpr int FRAME_RATE = 28;
    // The ad network's host fragment that comes with the ad server's configuration: a tap in
    // the full-screen ad or the wall whose target holds it stays inside the view. Empty: none.
    const std::string& adNetworkHost() const { return config_.adNetworkHost; }

    // The visible area in stage points, and how far the stage's origin lies inside it (zero or
    // negative), as the owner computes them from the screen.
    int displayWidth() const { return displayWidth_; }
    int displayHeight() const { return displayHeight_; }
    int stdX() const { return stdX_; }
    int stdY() const { return stdY_; }

    // 1 from deactivation to the next activation.
    int chudanFlg() const { return chudanFlg_; }

    // The ad objects, null until the owner has built them.
    AD_NG* adNG() const { return ads_.adNG.get(); }
    Ad* ad_icon_w1() const { return ads_.ad_icon_w1.get(); }
    Ad* ad_fotter() const { return ads_.ad_fotter.get(); }
    Ad* ad_450_375() const { return ads_.ad_450_375.get(); }
    Ad* ad_300_250() const { return ads_.ad_300_250.get(); }
    Ad* ad_feed1() const { return ads_.ad_feed1.get(); }
    Ad* ad_feed2() const { return ads_.ad_feed2.get(); }

    // The glue the ad objects call.
    virtual void _ad_disp_ok(Ad& target) = 0;
    virtual void _ad_disp_ng(Ad& target) = 0;
    virtual void ad_chudan_all() = 0;
    virtual void ad_active_all() = 0;
    virtual void call_zengamen_ok() = 0;
    virtual void call_zengamen_ng() = 0;
    virtual void call_zengamen_stop(int flg) = 0;
    virtual void call_appJisha_start() = 0;
    virtual void call_appJisha_stop(int flg) = 0;
    virtual void call_back_stopInterAd(int modeNo) = 0;
    virtual bool sinsaCheck() = 0;
    // The tap test: a release within 30 points and 500 ms of the last press anywhere, on the
    // control that press began on.
    virtual bool isTap(const TouchEvent& e) = 0;

protected:
    struct Config {
        std::string domain;
        int appID = 85;
        std::string vNo = "1.0.0";
        std::string push_app_id = "qx-tavro";
        std::string push_client_id = "1";
        std::string push_domain;
        std::string adNetworkHost;
    };
    // The ad objects, in the order Main builds them; it builds each once.
    struct Ads {
        std::unique_ptr<AD_NG> adNG;
        std::unique_ptr<Ad> ad_icon_w1, ad_fotter, ad_450_375, ad_300_250, ad_feed1, ad_feed2;
    };

    // Filled in by the owner alone.
    Config config_;
    int displayWidth_ = 640;
    int displayHeight_ = 960;
    int stdX_ = 0;
    int stdY_ = 0;
    int chudanFlg_ = 0;
    Ads ads_;
};

}  // namespace tavro
