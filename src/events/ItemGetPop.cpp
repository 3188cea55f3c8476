/*
 * Shows an item card that can be dismissed only after its animation has reached FRAME_ARMED.
 * call_opened starts the timeline at FRAME_SHOW, and the armed frame sets compFlg, which _tap
 * checks before it asks the scene to close.
 */
#include "events/ItemGetPop.h"

#include "engine/GameHost.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "shell/SeRegister.h"

namespace tavro {

ItemGetPop::ItemGetPop(ClipInit init, Main& main, GameHost& scene)
    : PopUp(std::move(init), &main, &scene.hostClip(), 0, 0.5, FADE_TYPE_ALL), gameScene(scene) {
    addFrameScript(1, [this] {
        stop();
        setVisible(false);
    });
    addFrameScript(FRAME_SHOW, [this] { setVisible(true); });
    addFrameScript(FRAME_ARMED, [this] {
        stop();
        compFlg = 1;
    });
    if (auto* in = child<Container>("_in")) icon_ = in->child<Clip>("_icon");
}

void ItemGetPop::_init() {
    PopUp::_init();
    // Any press on the card, without the tap test: the card is a full-screen hit area.
    tapListener_ = addTouchListener(TouchType::Press, [this](TouchEvent&) { _tap(); });
}

void ItemGetPop::_remove() {
    PopUp::_remove();
    tapListener_.reset();
}

void ItemGetPop::_set(int no) {
    itemNo = no;
    // Items count from 0 and frames from 1, so item 0 is on frame 1.
    if (icon_) icon_->gotoAndStop(itemNo + 1);
}

void ItemGetPop::_open() {
    // Cleared so that a press during the opening or the animation does nothing.
    compFlg = 0;
    PopUp::_open();
}

void ItemGetPop::call_opened() {
    PopUp::call_opened();
    gotoAndPlay(FRAME_SHOW);
    main->seMaster()->playSound(SeRegister::SE_ITEM_GET);
}

void ItemGetPop::_tap() {
    if (compFlg != 1) return;
    gameScene.closeItemGetPop();
    // Cleared so that a second press doesn't ask again.
    compFlg = 0;
}

}  // namespace tavro
