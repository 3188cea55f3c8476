#pragma once
// A small stand-in for Main: the platform of a headless runtime, the main record, a display
// list of its own, and the ad glue as Main runs it, with every call written to a log.
#include <memory>
#include <string>
#include <vector>

#include "ads/Appjisha.h"
#include "ads/InterAdMC.h"
#include "ads/MyMovie.h"
#include "ads/Zengamen.h"
#include "common/AD_NG.h"
#include "common/Ad.h"
#include "ads/AdsContext.h"
#include "display/Container.h"
#include "display/Stage.h"
#include "runtime/Runtime.h"
#include "services/RecordStore.h"
#include "services/Services.h"

namespace tavro::test {

class FakeMain : public AdsContext {
public:
    explicit FakeMain(Runtime& rt) : rt_(rt), root_(std::make_shared<Container>()) {
        rt.stage().addChild(root_);
    }
    ~FakeMain() override {
        // The ads go before the display list and the runtime they use.
        fullScreen_.ad_appJisha.reset();
        fullScreen_.ad_zengamen.reset();
        fullScreen_.interAdMC.reset();
        ads_.ad_icon_w1.reset();
        ads_.ad_fotter.reset();
        ads_.ad_450_375.reset();
        ads_.ad_300_250.reset();
        ads_.ad_feed1.reset();
        ads_.ad_feed2.reset();
        ads_.adNG.reset();
        fullScreen_.myMovie.reset();
        root_->removeAllChildren();
        if (root_->parent()) root_->parent()->removeChild(root_.get());
    }

    // The tests set the stand-in up as Main sets itself up from its settings and the screen:
    // the configuration, the ad objects they build in Main's order, the visible area.
    Config& config() { return config_; }
    Ads& ads() { return ads_; }
    FullScreenAds& fullScreen() { return fullScreen_; }
    void setVisibleArea(int width, int height) {
        displayWidth_ = width;
        displayHeight_ = height;
    }
    // The application goes away or comes back, as Main marks it before telling the ads.
    void setAway(bool away) { chudanFlg_ = away ? 1 : 0; }

    Runtime& runtime() override { return rt_; }
    Record& mainRecord() override { return rt_.services().store().open("tavro"); }
    Container& mainClip() override { return *root_; }

    // Listens to a slot's shown and hidden reports as Main does.
    void listen(Ad& ad) {
        adListeners_.push_back(
            ad.addEventListener(Ad::DISPLAY_OK, [this](const AdEvent& e) { _ad_disp_ok(*e.target); }));
        adListeners_.push_back(
            ad.addEventListener(Ad::DISPLAY_NG, [this](const AdEvent& e) { _ad_disp_ng(*e.target); }));
    }
    std::vector<Ad*> banners() {
        std::vector<Ad*> out;
        for (auto* p : {&ads_.ad_300_250, &ads_.ad_450_375, &ads_.ad_fotter, &ads_.ad_icon_w1, &ads_.ad_feed1,
                         &ads_.ad_feed2})
            if (*p) out.push_back(p->get());
        return out;
    }

    void _ad_disp_ok(Ad&) override { log.push_back("OK"); }
    void _ad_disp_ng(Ad&) override { log.push_back("NG"); }
    void ad_chudan_all() override {
        log.push_back("chudan_all");
        for (Ad* a : banners()) a->_chudan();
    }
    void ad_active_all() override {
        if ((ad_zengamen() && ad_zengamen()->adZengamen->StartFlg == 1) ||
            (ad_appJisha() && ad_appJisha()->adZengamen->StartFlg == 1))
            return;
        log.push_back("active_all");
        if (interAdMC()) interAdMC()->_stop();
        for (Ad* a : banners()) a->_onActive();
    }
    void call_zengamen_ok() override {
        log.push_back("zengamen_ok");
        if (interAdMC()) interAdMC()->_stop();
        ad_chudan_all();
    }
    void call_zengamen_ng() override {
        log.push_back("zengamen_ng");
        if (interAdMC()) interAdMC()->_stop();
        ad_active_all();
    }
    void call_zengamen_stop(int flg) override {
        log.push_back("zengamen_stop:" + std::to_string(flg));
        if (!interAdMC() || interAdMC()->dispFlg == 0) ad_active_all();
    }
    void call_appJisha_start() override {
        log.push_back("appJisha_start");
        if (interAdMC()) interAdMC()->_stop();
        ad_chudan_all();
    }
    void call_appJisha_stop(int flg) override {
        log.push_back("appJisha_stop:" + std::to_string(flg));
        if (!interAdMC() || interAdMC()->dispFlg == 0) ad_active_all();
    }
    void call_back_stopInterAd(int modeNo) override { log.push_back("back:" + std::to_string(modeNo)); }
    bool sinsaCheck() override { return ad_fotter() && ad_fotter()->is_conmplete(); }
    bool isTap(const TouchEvent&) override { return tapAccepted; }

    bool has(const std::string& call) const {
        for (auto& c : log)
            if (c == call) return true;
        return false;
    }

    std::vector<std::string> log;
    bool tapAccepted = true;

private:
    Runtime& rt_;
    std::shared_ptr<Container> root_;
    std::vector<AdListenerHandle> adListeners_;
};

}  // namespace tavro::test
