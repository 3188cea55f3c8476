/*
 * Runs one bubble as a small state machine: stat decides what each play_loop call does to alpha
 * and scale, and the other methods set the state and its starting values. setText fits the label
 * and the disc and puts the effects to rest, _open starts the growing, and select or notSelect
 * leads into a fade. The steps are counted in calls, not in time. A faded bubble returns to
 * STAT_IDLE yet stays visible at zero alpha until clearText hides it and restores alpha 1.
 */
#include "events/Sentakushi.h"

#include <algorithm>

#include "text/TextField.h"

namespace tavro {

namespace {

// The steps of the bubble's animation add and take tenths and twentieths; the tolerance keeps
// the float sums from costing or gaining a frame.
constexpr double kEps = 1e-6;
constexpr double kAppearAlpha = 0.7;
constexpr double kAlphaStep = 0.1;
constexpr double kScaleStep = 0.1;
constexpr double kFadeStep = 0.05;

// One growing step; a sum that lands a rounding error short of full size is full size.
double grown(double scale) {
    const double next = scale + kScaleStep;
    return next > 1 - kEps ? 1.0 : next;
}

Color colorOf(unsigned rgb) {
    return Color{uint8_t((rgb >> 16) & 0xFF), uint8_t((rgb >> 8) & 0xFF), uint8_t(rgb & 0xFF), 255};
}

}  // namespace

Sentakushi::Sentakushi(ClipInit init) : Clip(std::move(init)) {
    addFrameScript(1, [this] { stop(); });
    in_ = child<Clip>("_in");
    text_ = child<TextField>("sentakushi_text");
    if (in_) {
        in_->gotoAndStop(1);
        cursorEff_ = in_->child<Clip>("cursor_eff");
        burstEff_ = in_->child<Clip>("burst_eff");
        burstEff2_ = in_->child<Clip>("burst_eff2");
    }
    // The pick glow and one crack stay once shown; the other crack plays once and hides again.
    bindEffect(cursorEff_, true);
    bindEffect(burstEff_, true);
    bindEffect(burstEff2_, false);
    if (text_) {
        text_->setWordWrap(false);
        text_->setAutoSize(TextField::AutoSize::Center);
    }
    stat = STAT_IDLE;
    setVisible(false);
}

// Frame 1 hides the effect and frame 2 shows it, so an effect left to run hides itself when its
// timeline wraps round to frame 1. One that stays shown is stopped on frame 3, provided the clip
// has that many frames.
void Sentakushi::bindEffect(Clip* eff, bool staysShown) {
    if (!eff) return;
    eff->addFrameScript(1, [eff] {
        eff->stop();
        eff->setVisible(false);
    });
    eff->addFrameScript(2, [eff] { eff->setVisible(true); });
    if (staysShown) {
        const int last = std::min(3, eff->totalFrames());
        if (last > 2) eff->addFrameScript(last, [eff] { eff->stop(); });
    }
    hideEffect(eff);
}

void Sentakushi::hideEffect(Clip* eff) {
    if (!eff) return;
    eff->gotoAndStop(1);
    eff->setVisible(false);
}

TextFormat Sentakushi::makeTextFormat(unsigned size, unsigned color) {
    TextFormat f;
    f.size = double(size);
    f.color = colorOf(color);
    f.bold = false;
    f.align = TextFormat::Align::Center;
    return f;
}

// Capped: a face that measures nothing (glyphs it lacks) would otherwise never reach the width.
void Sentakushi::adjustFontSize(TextField& label, TextFormat f, unsigned width) {
    // If size 31 is the first to reach the width, 30 is applied. If size 1 already reaches it, 1
    // is kept, and if none does, the loop ends at 201 and 200 is applied.
    int size = 1;
    for (; size <= FONT_SIZE_LIMIT; ++size) {
        f.size = size;
        label.setFormat(f);
        if (label.textWidth() >= double(width)) break;
    }
    f.size = std::max(1, size - 1);
    label.setFormat(f);
}

void Sentakushi::setText(const std::string& str) {
    stat = STAT_IDLE;
    if (!text_) return;
    text_->setText(str);
    gotoAndStop(1);
    format = makeTextFormat(5, TEXT_COLOR);
    if (text_->width() > BTN_SIZE_MAX) {
        adjustFontSize(*text_, format, BTN_SIZE_MAX);
        adjustBtnSize(STD_HAIKEI_SIZE);
    } else {
        // A width of 100 gives a disc of 150; 60 gives 90, which adjustBtnSize raises to 120; 200
        // gives 300, which it lowers to 250.
        adjustBtnSize(int(text_->width() * 1.5));
    }
    // Centred last, because adjustFontSize may have changed the label's width and height.
    text_->setX(-text_->width() / 2);
    text_->setY(-text_->height() / 2);
    if (in_) in_->gotoAndStop(1);
    hideEffect(cursorEff_);
    hideEffect(burstEff_);
    hideEffect(burstEff2_);
}

void Sentakushi::clearText() {
    stat = STAT_IDLE;
    dispCnt = 0;
    if (text_) text_->setText("");
    setVisible(false);
    gotoAndStop(1);
    setAlpha(1);
}

void Sentakushi::_open() {
    setVisible(true);
    stat = STAT_APPEAR;
    // Full scale is reached after five play_loop calls, and the resting alpha of 0.7 after six.
    setScaleX(0.5);
    setScaleY(0.5);
    setAlpha(0.1);
}

void Sentakushi::select(int effType) {
    if (effType == EFF_CURSOR && cursorEff_) {
        cursorEff_->gotoAndPlay(2);
    } else if (effType == EFF_BURST) {
        if (burstEff_) burstEff_->gotoAndPlay(2);
        if (burstEff2_) burstEff2_->gotoAndPlay(2);
    }
    // The picked state is entered even when the effect clip is absent, so the hold and the fade do
    // not depend on it.
    gotoAndStop(2);
    dispCnt = 0;
    stat = STAT_SELECTED;
    setAlpha(1);
}

void Sentakushi::notSelect() {
    if (in_) in_->gotoAndStop(2);
    stat = STAT_NOT_SELECTED;
}

void Sentakushi::play_loop() {
    switch (stat) {
    case STAT_APPEAR:
        if (alpha() < kAppearAlpha - kEps) setAlpha(alpha() + kAlphaStep);
        if (scaleX() < 1 - kEps) setScaleX(grown(scaleX()));
        if (scaleY() < 1 - kEps) setScaleY(grown(scaleY()));
        break;
    case STAT_NOT_SELECTED:
        // The fade starts from the alpha the bubble has: from 0.7 it takes 14 steps, and the next
        // call sets STAT_IDLE.
        if (alpha() > kEps) setAlpha(std::max(0.0, alpha() - kFadeStep));
        else stat = STAT_IDLE;
        break;
    case STAT_SELECTED:
        // From alpha 1 this takes 38 calls of holding, 20 of fading and one more to become idle,
        // 59 in all.
        if (dispCnt < HOLD_FRAMES) {
            ++dispCnt;
        } else if (alpha() > kEps) {
            setAlpha(std::max(0.0, alpha() - kFadeStep));
        } else {
            stat = STAT_IDLE;
            dispCnt = 0;
        }
        break;
    default:
        break;
    }
}

void Sentakushi::adjustBtnSize(int size) {
    size = std::clamp(size, BTN_SIZE_MIN, BTN_SIZE_MAX);
    btnSize = size;
    if (!in_) return;
    in_->setScaleX(double(size) / STD_HAIKEI_SIZE);
    in_->setScaleY(double(size) / STD_HAIKEI_SIZE);
}

}  // namespace tavro
