/*
 * Shows one still on its own frame and lets the player share it or hide the buttons to see it
 * whole. The title calls _set and then _open; a press on tap_field raises hideBtnFlg, and
 * play_loop counts ticks until the buttons return. While the still is open, the ad of the
 * galleries popup is stopped.
 */
#include "title/StillPop.h"

#include <string>

#include "assets/AssetLibrary.h"
#include "runtime/Runtime.h"
#include "shell/Main.h"
#include "title/DataPop.h"
#include "title/TitleScene.h"

namespace tavro {

StillPop::StillPop(ClipInit init, Main& main, TitleScene& title)
    : TitlePopUp(std::move(init), main, title, OPEN_SEC, CLOSE_SEC) {
    addFrameScript(1, [this] { stop(); });
    close_btn = child("close_btn");
    tw_btn = child("tw_btn");
    line_btn = child("line_btn");
}

void StillPop::_init() {
    listen(close_btn, Act::PressOpened, [this] {
        click();
        title.closeStillPop();
    });
    button("tap_field", Act::PressOpened, [this] {
        click();
        hideBtnFlg = 1;
        showButtons(false);
    });
    listen(tw_btn, Act::PressOpened, [this] {
        click();
        share();
    });
    listen(line_btn, Act::PressOpened, [this] {
        app._line("");
        click();
    });
    // The shift is added to the current position, so a second _init on the same popup would move
    // the buttons again.
    for (DisplayObject* b : {close_btn, tw_btn, line_btn})
        if (b) b->setY(b->y() + app.stdY());
}

// Stills count from 0 and frames from 1, so still 0 is on frame 1.
void StillPop::_set(int no) {
    stillNo = no;
    gotoAndStop(no + 1);
}

void StillPop::_open() {
    PopUp::_open();
    if (title.data_pop) title.data_pop->stopAd();
}

void StillPop::_close() {
    PopUp::_close();
    if (title.data_pop) title.data_pop->startAd();
}

// The buttons come back on the 43rd tick after the tap; taps meanwhile do not restart the count.
void StillPop::play_loop() {
    PopUp::play_loop();
    if (stat != STAT_OPENED || hideBtnFlg != 1) return;
    // Ticks 1 to 42 raise the counter from 0 to 42 and return; tick 43 finds it at the limit,
    // clears both fields and shows the buttons.
    if (hideBtnCnt < HIDE_BTN_CNT_MAX) {
        ++hideBtnCnt;
        return;
    }
    hideBtnCnt = 0;
    hideBtnFlg = 0;
    showButtons(true);
}

void StillPop::showButtons(bool show) {
    for (DisplayObject* b : {close_btn, tw_btn, line_btn})
        if (b) b->setVisible(show);
}

void StillPop::share() {
    // Picture symbols count from 1: still 0 is IMG_STILL_1.
    const std::string symbol = "IMG_STILL_" + std::to_string(stillNo + 1);
    AssetLibrary& assets = app.runtime().assets();
    if (assets.kind(symbol) != AssetLibrary::Kind::Bitmap) {
        title.openTw("");
        return;
    }
    // Stays null if decoding throws, and openTw then builds the message for a share without a
    // picture.
    ImagePtr picture;
    try {
        picture = assets.image(symbol);
    } catch (const AssetError&) {
        // A picture that does not decode: the text goes out alone.
    }
    title.openTw("", picture);
}

}  // namespace tavro
