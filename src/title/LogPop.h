#pragma once
// The backlog: every line read so far in this play sequence, with a heading where a chapter or
// route begins, then the current section up to the page on screen. The text is rebuilt from the
// story scripts at every open and scrolls by the wheel, the arrow buttons and a draggable
// pointer. The game scene opens it from its menu; the title builds one too.
#include <vector>

#include "display/TouchEvent.h"
#include "shell/PopUp.h"
#include "title/LogText.h"

namespace tavro {

class Ad;
class Main;
class PopUpHost;
class TextField;

class LogPop : public PopUp {
public:
    static constexpr double OPEN_SEC = 0.5;
    static constexpr double CLOSE_SEC = 0.5;
    // The most play-sequence positions read back from the current one.
    static constexpr int SEQUENCE_NUM = 500;

    LogPop(ClipInit init, Main& main, PopUpHost& host);

    void _init() override;
    void _remove() override;
    void _open() override;
    void _close() override;
    void play_loop() override;

    // The text, rebuilt from the sections played before the current position and the current
    // section up to its page on screen; then scrolled to its end.
    void _setText();

    PopUpHost& host;
    LogText log;
    std::string dispLogText;
    int scrollPointerTapFlg = 0;
    int preY = 0;
    double SCROLL_BAR_HEIGHT = 0;
    int TEXT_FIELD_LINES = 0;
    double scrollMoveMax = 0;

    DisplayObject* logo = nullptr;
    TextField* log_text = nullptr;
    DisplayObject* scroll_bar = nullptr;
    DisplayObject* scroll_pointer = nullptr;
    DisplayObject* up_btn = nullptr;
    DisplayObject* down_btn = nullptr;
    DisplayObject* close_btn = nullptr;
    DisplayObject* kakushi_up = nullptr;
    DisplayObject* kakushi_down = nullptr;
    DisplayObject* ad_icon_w1 = nullptr;
    DisplayObject* waku1 = nullptr;

protected:
    Ad* banner() const override;
    DisplayObject* bannerSpot() const override;
    void call_opened() override;

private:
    void layOut();
    void addHistory();
    void addCurrentSection();
    void measure();
    void setPointer();
    void setCover();
    void onScroll();
    void scrollBy(int lines);
    void dragStep();
    int touchY() const;
    void listen(DisplayObject* target, TouchType type, TouchListener fn);

    bool laidOut_ = false;
};

}  // namespace tavro
