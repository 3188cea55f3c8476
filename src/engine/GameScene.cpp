#include "engine/GameScene.h"

#include "common/Ad.h"
#include "shell/Main.h"

namespace tavro {

GameScene::GameScene(ClipInit init, Main& m, int mode) : Scene(std::move(init)), main(m), playMode(mode) {
    addFrameScript(1, [this] { stop(); });
}

bool GameScene::_init() {
    if (initStep < INIT_STAGES) ++initStep;
    return initStep >= INIT_STAGES;
}

void GameScene::_start() { started = true; }

void GameScene::_remove() { started = false; }

void GameScene::startAd() {
    if (main.ad_fotter) main.ad_fotter->_start();
}

void GameScene::stopAd() {
    for (Ad* ad : main.banners())
        if (ad) ad->_stop();
}

}  // namespace tavro
