#pragma once
// One answer bubble of the question popups: a disc sized to its text, which grows in when
// opened, holds and fades when picked, and fades at once when another answer is picked. It
// knows nothing of questions or presses; its popup places, turns and ticks it.
//
// Library clip (linkage "Sentakushi"): frame 1 the normal look, frame 2 the picked look;
// children `_in` (the disc: frame 1 normal, frame 2 not picked; it holds the effects
// `cursor_eff`, `burst_eff` and `burst_eff2`) and `sentakushi_text`.
#include <string>
#include <string_view>

#include "display/Clip.h"
#include "text/TextFormat.h"

namespace tavro {

class TextField;

class Sentakushi : public Clip {
public:
    static constexpr int STAT_IDLE = 0;
    static constexpr int STAT_APPEAR = 1;
    static constexpr int STAT_NOT_SELECTED = 3;
    static constexpr int STAT_SELECTED = 4;

    // SIZE_MAX and SIZE_MIN of the drawing; renamed, as SIZE_MAX is a standard macro.
    static constexpr int BTN_SIZE_MAX = 250;
    static constexpr int BTN_SIZE_MIN = 120;
    static constexpr int STD_HAIKEI_SIZE = 250;  // the disc's drawn size, and that of a shrunk text's bubble
    static constexpr unsigned TEXT_COLOR = 16777215;
    // The bubble font; this platform's text fields have one face, so only size and colour apply.
    static constexpr std::string_view FONT_NAME = "ＶＤ ロゴジー 中 P";
    static constexpr int HOLD_FRAMES = 38;      // a picked bubble holds this long before it fades
    static constexpr int FONT_SIZE_LIMIT = 200;  // adjustFontSize never searches past this size

    static constexpr int EFF_CURSOR = 1;  // the question popup's pick
    static constexpr int EFF_BURST = 2;   // the timed question's cracks

    explicit Sentakushi(ClipInit init);

    static TextFormat makeTextFormat(unsigned size, unsigned color);
    // The largest size at which the label's text stays narrower than width, applied to it.
    static void adjustFontSize(TextField& label, TextFormat format, unsigned width);

    void setText(const std::string& str);
    void clearText();
    void _open();
    void select(int effType = EFF_CURSOR);
    void notSelect();
    void play_loop();
    void adjustBtnSize(int size);

    int stat = STAT_IDLE;
    int dispCnt = 0;
    TextFormat format;
    int btnSize = BTN_SIZE_MIN;  // the disc's size from the last adjustBtnSize

    Clip* in() const { return in_; }
    TextField* text() const { return text_; }

private:
    static void bindEffect(Clip* eff, bool staysShown);
    static void hideEffect(Clip* eff);

    Clip* in_ = nullptr;
    TextField* text_ = nullptr;
    Clip* cursorEff_ = nullptr;
    Clip* burstEff_ = nullptr;
    Clip* burstEff2_ = nullptr;
};

}  // namespace tavro
