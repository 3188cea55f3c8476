/*
 * Shows one ending and lets its buttons appear in step with the clip's own timeline. _set writes
 * the ending's text and art, _init rests the clip on a frame and wires the buttons, and
 * call_opened sets the timeline running once the opening is over. From there the frame scripts
 * added in the constructor do the work, up to FRAME_LAST, where the clip stops.
 */
#include "events/EndingPop.h"

#include "engine/EndPro.h"
#include "engine/GameHost.h"
#include "shell/BgmMaster.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "text/TextField.h"

namespace tavro {

EndingPop::EndingPop(ClipInit init, Main& main, GameHost& scene)
    : PopUp(std::move(init), &main, &scene.hostClip(), OPEN_SEC, CLOSE_SEC, FADE_TYPE_OPEN), gameScene(scene) {
    haikei = child<Clip>("haikei");
    happyEnd_logo = child<Clip>("happyEnd_logo");
    line_btn = child<Clip>("line_btn");
    review_btn = child<Clip>("review_btn");
    shitenai_logo = child<Clip>("shitenai_logo");
    sub_back = child<Clip>("sub_back");
    sub_text = child<TextField>("sub_text");
    title_btn = child<Clip>("title_btn");
    tw_btn = child<Clip>("tw_btn");
    tavro_logo = child<Clip>("tavro_logo");
    for (Clip* c : {haikei, sub_back}) {
        if (c) c->stop();
    }
    auto show = [](DisplayObject* o, bool v) {
        if (o) o->setVisible(v);
    };
    addFrameScript(1, [this, show] {
        for (DisplayObject* b : {(DisplayObject*)review_btn, (DisplayObject*)tw_btn, (DisplayObject*)line_btn,
                                 (DisplayObject*)title_btn})
            show(b, false);
        stop();
    });
    // The clip is looked up when this frame is reached, since it isn't on the timeline yet when
    // the constructor runs.
    addFrameScript(FRAME_EFFECT, [this] {
        // The entry effect plays once from its second frame and holds on its last.
        if (auto* eff = child<Clip>("endingEff_mc")) {
            eff->addFrameScript(EFFECT_LAST_FRAME, [eff] { eff->stop(); });
        }
    });
    addFrameScript(FRAME_LINE, [this, show] { show(line_btn, true); });
    addFrameScript(FRAME_TW, [this, show] { show(tw_btn, true); });
    addFrameScript(FRAME_REVIEW, [this, show] { show(review_btn, true); });
    // Outside PLAYMODE_DEFAULT the title button stays hidden, as _open left it.
    addFrameScript(FRAME_LAST, [this, show] {
        stop();
        show(title_btn, gameScene.getPlayMode() == GameHost::PLAYMODE_DEFAULT);
        show(sub_text, true);
    });
}

// Ending 3 gives "04. " before the title and ending 9 gives "10. ". HappyEndPop builds its
// headline here as well.
std::string EndingPop::headline(int endNo, const std::string& title) {
    const int n = endNo + 1;
    std::string number = std::to_string(n);
    if (n < 10) number = "0" + number;
    return number + ". " + title;
}

void EndingPop::_set(int no) {
    endNo = no;
    subTitle = EndPro::getEndTitle(no);
    if (sub_text) sub_text->setText(headline(no, subTitle));
    // Both logos go off first, so a second call with an ending of the other route can't leave two
    // showing.
    if (tavro_logo) tavro_logo->setVisible(false);
    if (shitenai_logo) shitenai_logo->setVisible(false);
    const bool faithful = no >= FAITHFUL_FIRST_END;
    if (faithful && shitenai_logo) shitenai_logo->setVisible(true);
    if (!faithful && tavro_logo) tavro_logo->setVisible(true);
    if (haikei) haikei->gotoAndStop(faithful ? 2 : 1);
    // Ending 4 gets haikei frame 2 and sub_back frame 1; ending 2 gets frames 1 and 2; ending 0
    // gets 1 and 3.
    if (sub_back) sub_back->gotoAndStop(no == 4 ? 1 : no == 2 ? 2 : 3);
}

void EndingPop::_init() {
    PopUp::_init();
    gotoAndStop(main->sinsaCheck() ? 1 : 2);
    listen(title_btn, &EndingPop::_title);
    listen(tw_btn, &EndingPop::_tw);
    listen(line_btn, &EndingPop::_line);
    listen(review_btn, &EndingPop::_review);
    // The shift is relative to the current place, so a second _init would move the button again.
    if (title_btn) title_btn->setY(title_btn->y() - main->stdY());
    // When the clip rests on frame 2, the script of frame 1 can't be relied on to hide these.
    for (DisplayObject* b : {(DisplayObject*)tw_btn, (DisplayObject*)line_btn, (DisplayObject*)review_btn})
        if (b) b->setVisible(false);
}

void EndingPop::_open() {
    PopUp::_open();
    if (title_btn) title_btn->setVisible(false);
}

void EndingPop::call_opened() {
    PopUp::call_opened();
    gotoAndPlay(2);
}

// Every button answers a release that passes the tap test while the screen is opened.
void EndingPop::listen(DisplayObject* btn, void (EndingPop::*handler)()) {
    listenTap(btn, [this, handler] {
        if (stat == STAT_OPENED) (this->*handler)();
    });
}

void EndingPop::_title() {
    main->seMaster()->playSound("SE_SELECT");
    main->moveScene(Main::SCENE_TITLE);
    main->bgmMaster()->setMainSound(0, 1);
}

void EndingPop::_tw() {
    main->seMaster()->playSound("SE_CLICK");
    // Ending 3 shares "END04. " followed by the title; without the text field only "END" is left.
    gameScene.openTw("END" + (sub_text ? sub_text->text() : std::string()));
}

void EndingPop::_line() {
    main->seMaster()->playSound("SE_CLICK");
    main->_line("");
}

void EndingPop::_review() {
    main->seMaster()->playSound("SE_CLICK");
    main->_review();
}

}  // namespace tavro
