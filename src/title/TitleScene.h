#pragma once
// The title scene: the game's front screen. It builds in one go, starts its music when the
// context starts it, and its start button begins or continues the game.
#include <memory>

#include "shell/Scene.h"

namespace tavro {

class Main;

class TitleScene : public Scene {
public:
    static constexpr int TITLE_MUSIC = 30;
    static constexpr double RESTART_FADE_SEC = 0.5;
    static constexpr double START_FADE_SEC = 2.5;
    // moviePlayFlg: 0 before _start, 1 movie playing, 2 being skipped, 3 the menu is live.
    static constexpr int MOVIE_MENU_LIVE = 3;

    TitleScene(ClipInit init, Main& main);

    void _start() override;
    void _remove() override;
    void stopAd() override;

    // Back to a fresh title (after a data reset or on leaving the gallery).
    virtual void _restart();
    // Wipes all progress; the caller returns to the title with _restart.
    virtual void resetGameData();

    Main& main;
    int moviePlayFlg = 0;
    // The title's settings popup; the context switches its "waku1" frame. Empty until built.
    std::shared_ptr<Clip> setting_pop;

protected:
    virtual void onStart(TouchEvent& e);

private:
    DisplayObject* start_btn_ = nullptr;
    ListenerId startListener_ = 0;
};

}  // namespace tavro
