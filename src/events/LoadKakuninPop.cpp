/*
 * Asks the player to confirm a jump to a section and passes the answer to the map popup that
 * opened it. _set has to run before each opening, as it supplies the parent and the target section
 * and unticks the box. The popup never jumps or closes by itself: both are left to the parent.
 */
#include "events/LoadKakuninPop.h"

#include "events/MapPop.h"
#include "shell/Main.h"
#include "shell/PopUpHost.h"
#include "shell/SeMaster.h"

namespace tavro {

LoadKakuninPop::LoadKakuninPop(ClipInit init, Main& main, PopUpHost& host)
    : PopUp(std::move(init), &main, &host.hostClip(), OPEN_SEC, CLOSE_SEC, FADE_TYPE_ALL) {
    checkBox_mc = child<Clip>("checkBox_mc");
    if (checkBox_mc) checkBox_mc->gotoAndStop(1);
    no_btn = child("no_btn");
    yes_btn = child("yes_btn");
    addFrameScript(1, [this] { stop(); });
}

// The buttons answer the press itself, with no tap test and no state test.
void LoadKakuninPop::_init() {
    PopUp::_init();
    // One helper binds all three buttons. The handles go into listeners_, so the bindings last as
    // long as that list keeps them.
    auto on = [this](DisplayObject* btn, void (LoadKakuninPop::*fn)(TouchEvent&)) {
        listeners_.add(btn, TouchType::Press, [this, fn](TouchEvent& e) { (this->*fn)(e); });
    };
    on(yes_btn, &LoadKakuninPop::_yesBtn);
    on(no_btn, &LoadKakuninPop::_noBtn);
    on(checkBox_mc, &LoadKakuninPop::_checkBox);
}

void LoadKakuninPop::_set(MapPop* parent, int sct) {
    parentMC = parent;
    secNo = sct;
    loadOptionNGFlg = 0;
    if (checkBox_mc) checkBox_mc->gotoAndStop(1);
}

void LoadKakuninPop::_checkBox(TouchEvent&) {
    main->seMaster()->playSound("SE_CLICK");
    loadOptionNGFlg = loadOptionNGFlg == 0 ? 1 : 0;
    // Frame 1 is the empty box and frame 2 the ticked one, so the flag plus one is the frame.
    if (checkBox_mc) checkBox_mc->gotoAndStop(loadOptionNGFlg + 1);
}

void LoadKakuninPop::_yesBtn(TouchEvent&) {
    main->seMaster()->playSound("SE_CLICK");
    if (parentMC) parentMC->idouSection(secNo);
    main->saveLoadOptionNG(loadOptionNGFlg);
}

// Leaves the stored option as it was; a tick made before pressing no is dropped at the next _set.
void LoadKakuninPop::_noBtn(TouchEvent&) {
    main->seMaster()->playSound("SE_CLICK");
    if (parentMC) parentMC->closeLoadKakuninPop();
}

}  // namespace tavro
