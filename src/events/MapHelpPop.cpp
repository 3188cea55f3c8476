/*
 * Plays a click and asks the host to close the card when its button is tapped, but only in the
 * opened state; the release listener lives from _init to _remove.
 */
#include "events/MapHelpPop.h"

#include "shell/Main.h"
#include "shell/PopUpHost.h"
#include "shell/SeMaster.h"

namespace tavro {

MapHelpPop::MapHelpPop(ClipInit init, Main& main, PopUpHost& host)
    : PopUp(std::move(init), &main, &host.hostClip(), OPEN_SEC, CLOSE_SEC, FADE_TYPE_ALL), host(host) {
    close_btn = child("close_btn");
    addFrameScript(1, [this] { stop(); });
}

void MapHelpPop::_init() {
    PopUp::_init();
    // A card drawn without the button simply gets no listener.
    if (close_btn)
        closeListener_ = close_btn->addTouchListener(TouchType::Release, [this](TouchEvent& e) { _closeBtn(e); });
}

void MapHelpPop::_remove() {
    PopUp::_remove();
    closeListener_.reset();
}

void MapHelpPop::_closeBtn(TouchEvent& e) {
    if (!main->isTap(e) || stat != STAT_OPENED) return;
    main->seMaster()->playSound("SE_CLICK");
    host.closeMapHelpPop();
}

}  // namespace tavro
