#include "ads/InterAdMC.h"

#include "ads/Appjisha.h"
#include "ads/Zengamen.h"
#include "ads/AdsContext.h"
#include "runtime/Runtime.h"

namespace tavro {

namespace {
DisplayObject* require(const Container& parent, std::string_view name) {
    DisplayObject* o = parent.child(name);
    if (!o) throw AssetError("InterAdMC: no child '" + std::string(name) + "'");
    return o;
}
}  // namespace

std::shared_ptr<InterAdMC> InterAdMC::create(AdsContext& main, const std::string& url) {
    auto ad = main.runtime().assets().make<InterAdMC>("InterAdMC", main, url);
    main.mainClip().addChild(ad);
    return ad;
}

InterAdMC::InterAdMC(ClipInit init, AdsContext& main, std::string url)
    : Clip(std::move(init)), main_(main), timers_(main.runtime().timers()), url_(std::move(url)) {
    addFrameScript(1, [this] { stop(); });
    DisplayObject* dummy = require(*this, "ad_dummy");
    DisplayObject* close = require(*this, "close_btn");
    // The clip stays at the stage origin, so the placeholder's rectangle is a stage one.
    rect_ = {dummy->x(), dummy->y(), dummy->width(), dummy->height()};
    setVisible(false);
    dummy->setVisible(false);
    ad1_ = std::make_unique<Ad>(main, url_, kCopyReloadSec);
    ad2_ = std::make_unique<Ad>(main, url_, kCopyReloadSec);
    ad1_->_set(rect_.x, rect_.y, rect_.width, rect_.height);  // never loaded: loads now
    ad2_->_set_location(rect_.x, rect_.y, rect_.width, rect_.height);
    ad_ = ad1_.get();
    closeListener_ = close->addTouchListener(TouchType::Release, [this](TouchEvent& e) { _tap(e); });
    timer_ = timers_.start(kSwapMs, 0, [this] { onSwapTick(); });
}

InterAdMC::~InterAdMC() { timers_.stop(timer_); }

void InterAdMC::onSwapTick() {
    if (main_.chudanFlg() == 1) return;
    // The older copy reloads; equal stamps (both never loaded, say) reload ad1.
    if (ad1_->timeStamp > ad2_->timeStamp) ad2_->_reload();
    else ad1_->_reload();
}

void InterAdMC::closeOverlays() {
    if (main_.ad_appJisha()) main_.ad_appJisha()->call_stop(0);
    if (main_.ad_zengamen()) main_.ad_zengamen()->call_zengamen_stop(0);
    main_.ad_chudan_all();
}

bool InterAdMC::_start(int modeNo) {
    modeNo_ = modeNo;
    gotoAndStop(modeNo + 1);
    if (dispFlg == 1) {
        closeOverlays();
        return false;
    }
    const bool good1 = ad1_->is_conmplete(), good2 = ad2_->is_conmplete();
    if (good1 && good2) ad_ = ad1_->timeStamp > ad2_->timeStamp ? ad1_.get() : ad2_.get();
    else ad_ = good1 ? ad1_.get() : ad2_.get();
    if (!ad_->is_conmplete()) return false;
    // Marked as shown first: the close reports of the wall and the full-screen ad then leave
    // the banners paused and the interstitial up.
    dispFlg = 1;
    closeOverlays();
    setVisible(true);
    ad_->_start();
    if (parent()) parent()->moveToTop(this);
    return true;
}

void InterAdMC::_stop() {
    setVisible(false);
    ad_->_stop();
    dispFlg = 0;
}

void InterAdMC::_stop_and_ad_active() {
    setVisible(false);
    ad_->_stop();
    main_.ad_active_all();
    dispFlg = 0;
    main_.call_back_stopInterAd(modeNo_);
}

void InterAdMC::_tap(TouchEvent& event) {
    if (main_.isTap(event)) _stop_and_ad_active();
}

}  // namespace tavro
