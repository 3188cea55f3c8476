#include "engine/BlackFade.h"

#include "engine/GameScene.h"

namespace tavro {

BlackFade::BlackFade(ClipInit init) : Clip(std::move(init)) {
    addFrameScript(FRAME_REST, [this] {
        stop();
        setVisible(false);
    });
    addFrameScript(FRAME_SHOW, [this] { setVisible(true); });
    addFrameScript(FRAME_BLACK, [this] { _stop(); });
    addFrameScript(FRAME_END, [this] { _end(); });
    stat = 0;
    setVisible(false);
}

void BlackFade::_init(Main& main, GameScene& scene) {
    this->main = &main;
    this->scene = &scene;
}

// Stopped too, so that a fade running when its scene goes never reaches frame 34 and advances
// a scene that is gone.
void BlackFade::_remove() {
    _end();
    stop();
}

void BlackFade::_open() {
    setPosition(0, 0);
    stat = 1;
    setVisible(true);
    gotoAndPlay("OPEN");
}

void BlackFade::_close() { gotoAndPlay("CLOSE"); }

bool BlackFade::_isActive() const { return stat == 1 || stat == 2; }

void BlackFade::_stop() {
    stat = 2;
    sceneToNext();
    sceneCloseFade();
}

void BlackFade::_end() {
    stat = 0;
    setVisible(false);
    setX(PARK_X);
}

void BlackFade::sceneToNext() {
    if (scene) scene->toNext();
}

// Without a scene the fade still uncovers, as the scene's closing would make it.
void BlackFade::sceneCloseFade() {
    if (scene) scene->closeBlackFade();
    else _close();
}

}  // namespace tavro
