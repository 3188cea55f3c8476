#include "ads/Zengamen.h"

#include "common/AdContext.h"
#include "runtime/Runtime.h"

namespace tavro {

namespace {
constexpr int kAdX = 80;
constexpr int kAdY = 235;

DisplayObject* require(const Container* parent, std::string_view name) {
    DisplayObject* o = parent ? parent->child(name) : nullptr;
    if (!o) throw AssetError("Zengamen: no child '" + std::string(name) + "'");
    return o;
}
}  // namespace

std::shared_ptr<Zengamen> Zengamen::create(AdContext& oya, const std::string& domain, int appID,
                                           const std::string& vNo) {
    auto z = oya.runtime().assets().make<Zengamen>("Zengamen", oya, domain, appID, vNo);
    oya.mainClip().addChild(z);
    z->adZengamen->_set(kAdX, kAdY);  // the first load; a refusal reports ng at once
    return z;
}

Zengamen::Zengamen(ClipInit init, AdContext& oya, const std::string& domain, int appID, const std::string& vNo)
    : Clip(std::move(init)), oya_(oya), timers_(oya.runtime().timers()) {
    haikei_ = require(this, "haikei");
    close_btn_ = require(dynamic_cast<Container*>(haikei_), "close_btn");
    loading_ = require(this, "loading");
    adZengamen = std::make_unique<AdZengamen>(*this, oya, domain, appID, vNo);
    closeListener_ = close_btn_->addTouchListener(TouchType::Press, [this](TouchEvent&) { call_zengamen_stop(0); });
    haikei_->setVisible(false);
    loading_->setVisible(false);
    setPosition(kHiddenAt, kHiddenAt);
}

Zengamen::~Zengamen() { disarm(); }

void Zengamen::_start() {
    haikei_->setVisible(false);
    if (parent()) parent()->moveToTop(this);
    if (stat_ == 2) {
        setPosition(0, 0);
        adZengamen->_start();
        return;
    }
    if (stat_ == 9) return;
    setPosition(0, 0);
    loading_->setVisible(true);
    // A load cut short earlier (time-out, interstitial, a scene switch) would leave the
    // spinner waiting for nothing: start a fresh one.
    if (adZengamen->ngFlg() == 99 && !adZengamen->loading()) adZengamen->_reload();
    if (stat_ != 0) return;  // the refused reload already failed the ad
    adZengamen->_start();
    if (stat_ == 0 && timerFlg_ == 0) {
        timer_ = timers_.start(kTimeoutMs, 1, [this] { onTimeout(); });
        timerFlg_ = 1;
    }
}

void Zengamen::_complete() {
    haikei_->setVisible(true);
    disarm();
    loading_->setVisible(false);
    stat_ = 2;
    setPosition(0, 0);
    oya_.call_zengamen_ok();
}

void Zengamen::_error() {
    stat_ = 9;
    disarm();
    setPosition(kHiddenAt, kHiddenAt);
    if (adZengamen) adZengamen->_stop();
    oya_.call_zengamen_ng();
}

void Zengamen::onTimeout() {
    timer_ = 0;
    timerFlg_ = 0;
    // Nothing may escape into the frame loop: a fault here ends the ad for the run.
    try {
        timedOut();
    } catch (...) {
        stat_ = 9;
        _remove();
    }
}

void Zengamen::timedOut() {
    if (stat_ == 2 || stat_ == 9) return;  // the outcome was already reported
    setPosition(kHiddenAt, kHiddenAt);
    adZengamen->_stop();
    oya_.call_zengamen_ng();
}

void Zengamen::call_zengamen_stop(int flag) {
    setPosition(kHiddenAt, kHiddenAt);
    adZengamen->_stop();
    oya_.call_zengamen_stop(flag);
}

void Zengamen::_remove() {
    closeListener_.reset();
    disarm();
    if (parent()) parent()->removeChild(this);
    adZengamen->_stop();
}

void Zengamen::disarm() {
    if (timer_) timers_.stop(timer_);
    timer_ = 0;
    timerFlg_ = 0;
}

}  // namespace tavro
