#pragma once
// The in-game menu: back to the title, the backlog and the settings, with the 450 x 375 ad.
#include <functional>
#include <vector>

#include "display/TouchEvent.h"
#include "shell/PopUp.h"

namespace tavro {

class Ad;
class GameHost;
class Main;

class MenuPop : public PopUp {
public:
    static constexpr double OPEN_SEC = 0.5;
    static constexpr double CLOSE_SEC = 0.5;

    MenuPop(ClipInit init, Main& main, GameHost& scene);

    void _init() override;
    void _remove() override;
    void _open() override;
    void _close() override;

    GameHost& gameScene;
    DisplayObject* close_btn = nullptr;
    DisplayObject* home_btn = nullptr;
    DisplayObject* log_btn = nullptr;
    DisplayObject* setting_btn = nullptr;
    DisplayObject* ad_dummy = nullptr;

protected:
    Ad* banner() const override;
    DisplayObject* bannerSpot() const override;
    void call_opened() override;

private:
    void listen(DisplayObject* btn, std::function<void()> action);
};

}  // namespace tavro
