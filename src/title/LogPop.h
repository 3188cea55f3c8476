#pragma once
// The backlog: the texts read so far, with the icon ad. Its contents (the text rebuilt from the
// played sections, scrolling and dragging) are still to come; it opens, closes and carries its ad.
#include "display/TouchEvent.h"
#include "shell/PopUp.h"

namespace tavro {

class GameScene;
class Main;

class LogPop : public PopUp {
public:
    static constexpr double OPEN_SEC = 0.5;
    static constexpr double CLOSE_SEC = 0.5;

    LogPop(ClipInit init, Main& main, GameScene& scene);

    void _init() override;
    void _remove() override;
    void _open() override;
    void _close() override;
    void setAd();
    void startAd();
    void stopAd();

    GameScene& gameScene;
    DisplayObject* close_btn = nullptr;
    DisplayObject* ad_icon_w1 = nullptr;

protected:
    void call_opened() override;

private:
    void _closeBtn(TouchEvent& e);
    ListenerId closeListener_ = 0;
};

}  // namespace tavro
