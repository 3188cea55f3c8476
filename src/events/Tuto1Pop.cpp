/*
 * Shows a popup with one close button: a press on it, taken only in STAT_OPENED, hands the mode
 * last stored by _set to the scene with the close request, so _set has to come before that press.
 */
#include "events/Tuto1Pop.h"

#include "engine/GameHost.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "shell/SeRegister.h"

namespace tavro {

Tuto1Pop::Tuto1Pop(ClipInit init, Main& main, GameHost& scene)
    : PopUp(std::move(init), &main, &scene.hostClip(), 0.5, 0.5, FADE_TYPE_ALL), gameScene(scene) {
    stop();
    close_btn_ = child("close_btn");
}

void Tuto1Pop::_init() {
    PopUp::_init();
    if (close_btn_)
        closeListener_ = close_btn_->addTouchListener(TouchType::Press, [this](TouchEvent&) { onClose(); });
}

void Tuto1Pop::_remove() {
    PopUp::_remove();
    closeListener_.reset();
}

void Tuto1Pop::_set(int helpMode) { helpFlg = helpMode; }

void Tuto1Pop::onClose() {
    if (stat != STAT_OPENED) return;
    gameScene.closeTuto1Pop(helpFlg);
    main->seMaster()->playSound(SeRegister::SE_CLICK);
}

}  // namespace tavro
