/*
 * Builds the promotion wall from its library clip, fits it to the visible area and switches it
 * between off-screen and on-screen by moving it. Construction fixes the page address and parks the
 * wall; _start brings it in and hands loading to the web view, which answers through _complete or
 * _error. Those two set the state that decides whether the next opening shows the spinner.
 */
#include "ads/Appjisha.h"

#include "common/AdContext.h"
#include "runtime/Runtime.h"

namespace tavro {

namespace {
constexpr double kMarginWidth = 20;
constexpr double kMarginHeight = 120;

// Throws on a missing child as well as on one of another type, so the pointers the constructor
// stores are not null.
template <class T>
T* require(const Container& parent, std::string_view name) {
    T* o = dynamic_cast<T*>(parent.child(name));
    if (!o) throw AssetError("Appjisha: no child '" + std::string(name) + "' of the right kind");
    return o;
}
}  // namespace

std::shared_ptr<Appjisha> Appjisha::create(AdContext& oya, const std::string& domain, int appID,
                                           const std::string& vNo, int kind, DisplayObjectPtr haikeiBmp,
                                           DisplayObjectPtr closeBmp, DisplayObjectPtr mojiBmp) {
    auto wall = oya.runtime().assets().make<Appjisha>("Appjisha", oya, domain, appID, vNo, kind, std::move(haikeiBmp),
                                                      std::move(closeBmp), std::move(mojiBmp));
    oya.mainClip().addChild(wall);
    // This is in_'s rectangle within the wall, after layOut, so the off-screen offset is not part
    // of it.
    wall->adZengamen->_set({wall->in_->x(), wall->in_->y(), wall->in_->width(), wall->in_->height()});
    return wall;
}

Appjisha::Appjisha(ClipInit init, AdContext& oya, const std::string& domain, int appID, const std::string& vNo,
                   int kind, DisplayObjectPtr haikeiBmp, DisplayObjectPtr closeBmp, DisplayObjectPtr mojiBmp)
    : Clip(std::move(init)), oya_(oya) {
    in_ = require<Container>(*this, "_in");
    close_btn_ = require<Container>(*this, "close_btn");
    haikei_ = require<Container>(*this, "haikei");
    moji_ = require<Container>(*this, "moji");
    loading_ = require<DisplayObject>(*this, "loading");
    load_error_ = require<DisplayObject>(*this, "load_error");
    haikei_->addChild(std::move(haikeiBmp));
    close_btn_->addChild(std::move(closeBmp));
    moji_->addChild(std::move(mojiBmp));
    // Main's metrics already hold the desktop rule (the stage itself).
    displayWidth_ = oya.displayWidth();
    displaynHeight_ = oya.displayHeight();
    // Needs both display sizes set above, since the shifts and the page area come from them.
    layOut();
    const char* page = kind == 1 ? "/prof/index.php" : "/prof/app_pro.php";
    // The height follows the display while the width is fixed: a 960 high area sends width=620 and
    // height=840.
    adUrl_ = domain + page + "?app_id=" + std::to_string(appID) + "&v_no=" + vNo +
             "&width=" + std::to_string(kPageWidthSent) +
             "&height=" + std::to_string(displaynHeight_ - int(kMarginHeight));
    adZengamen = std::make_unique<AdAppJisha>(*this, oya, adUrl_);
    closeListener_ = close_btn_->addTouchListener(TouchType::Press, [this](TouchEvent&) { call_stop(0); });
    loading_->setVisible(false);
    load_error_->setVisible(false);
    setPosition(kHiddenAt, kHiddenAt);
}

// Shifts are relative to the library positions for 640 x 960, so a second call would move
// everything again. At 768 x 1024, dw is 128 and dh 64: the button goes 64 right and 32 up, the
// caption 64 left and 32 up, and the page area becomes 748 x 904.
void Appjisha::layOut() {
    // The button keeps to the visible area's top-right corner, the caption and the page area
    // to its top-left one.
    const double dw = displayWidth_ - 640, dh = displaynHeight_ - 960;
    close_btn_->setPosition(close_btn_->x() + dw / 2, close_btn_->y() - dh / 2);
    moji_->setPosition(moji_->x() - dw / 2, moji_->y() - dh / 2);
    in_->setPosition(in_->x() - dw / 2, in_->y() - dh / 2);
    in_->setWidth(displayWidth_ - kMarginWidth);
    in_->setHeight(displaynHeight_ - kMarginHeight);
}

void Appjisha::_start() {
    if (parent()) parent()->moveToTop(this);
    setPosition(0, 0);
    // After a failure the state is 9, so the spinner returns; once a page has been shown it stays
    // hidden.
    if (stat_ != 2) loading_->setVisible(true);
    load_error_->setVisible(false);  // each opening tries the list again
    adZengamen->_start();
}

// Reports to the context even if the wall was already hidden, as when the interstitial closes it.
// The state is kept for the next opening.
void Appjisha::call_stop(int flag) {
    setPosition(kHiddenAt, kHiddenAt);
    adZengamen->_stop();
    oya_.call_appJisha_stop(flag);
}

void Appjisha::_complete() {
    loading_->setVisible(false);
    load_error_->setVisible(false);
    stat_ = 2;
    setPosition(0, 0);
}

// The wall says that the list could not be loaded where the spinner was; the close button
// stays as it is.
void Appjisha::_error() {
    // Replaces an earlier 2 as well, so the next _start shows the spinner again.
    stat_ = 9;
    loading_->setVisible(false);
    load_error_->setVisible(true);
}

}  // namespace tavro
