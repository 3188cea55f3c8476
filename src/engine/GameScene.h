#pragma once
// The game scene, in normal play or replaying an ending. Built behind the closed curtain in
// stages (one a frame), it starts play when the context says so. The context reads the screens
// below by name to switch their reserved ad frames; each is empty until its screen is built.
#include <memory>

#include "shell/Scene.h"

namespace tavro {

class Main;

class GameScene : public Scene {
public:
    static constexpr int PLAYMODE_NORMAL = 0;
    static constexpr int PLAYMODE_REPLAY = 1;
    // Polls of _init before the build is complete: false on the first three, true on the fourth.
    static constexpr int INIT_STAGES = 4;

    GameScene(ClipInit init, Main& main, int playMode = PLAYMODE_NORMAL);

    bool _init() override;
    void _start() override;
    void _remove() override;
    void startAd() override;
    void stopAd() override;

    Main& main;
    int playMode;
    int initStep = 0;
    bool started = false;

    // The screens that carry reserved ad frames ("waku" + slot), in the order the context walks them.
    std::shared_ptr<Clip> info_bar, setting_pop, log_pop, atClear_pop, atFail_pop, continue_pop, fakeLoad_pop,
        happyEnd_pop, gauge_pop, titleBack_pop, menu_pop, map2_pop;
};

}  // namespace tavro
