#include "events/HappyEndPop.h"

#include "common/Ad.h"
#include "engine/EndPro.h"
#include "engine/GameHost.h"
#include "engine/Section.h"
#include "events/EndingPop.h"
#include "events/Map2Pop.h"
#include "events/MapPop.h"
#include "shell/BgmMaster.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "text/TextField.h"

namespace tavro {

HappyEndPop::HappyEndPop(ClipInit init, Main& main, GameHost& scene)
    : PopUp(std::move(init), &main, &scene.hostClip(), OPEN_SEC, CLOSE_SEC, FADE_TYPE_OPEN), gameScene(scene) {
    addFrameScript(1, [this] { stop(); });
}

void HappyEndPop::_set(int no) {
    endNo = no;
    subTitle = EndPro::getBadEndTitle(no);
    if (sub_text) sub_text->setText(EndingPop::headline(no, subTitle));
    setAd();
}

// The layout is chosen once: each frame of the screen holds its own contents clip.
void HappyEndPop::_init() {
    PopUp::_init();
    const bool withAds = main->sinsaCheck();
    gotoAndStop(withAds ? 1 : 2);
    _in = child<Clip>("_in");
    if (!_in) return;
    ad_dummy = _in->child("ad_dummy");
    line_btn = _in->child("line_btn");
    map_btn = _in->child("map_btn");
    retry_btn = _in->child("retry_btn");
    review_btn = _in->child("review_btn");
    sub_text = _in->child<TextField>("sub_text");
    title_btn = _in->child("title_btn");
    tw_btn = _in->child("tw_btn");
    bindContents(withAds ? 0 : NO_AD_LEAD);
    listen(map_btn, &HappyEndPop::_map);
    listen(retry_btn, &HappyEndPop::_retry);
    listen(title_btn, &HappyEndPop::_title);
    listen(tw_btn, &HappyEndPop::_tw);
    listen(line_btn, &HappyEndPop::_line);
    listen(review_btn, &HappyEndPop::_review);
    for (DisplayObject* b : {retry_btn, title_btn, map_btn})
        if (b) b->setY(b->y() - main->stdY() / 2.0);
}

// The contents' frame scripts. Both layouts set compFlg at their last frame, so the ad is paused
// under the route map in the layout without ads too (that layout starts the ad as well).
void HappyEndPop::bindContents(int lead) {
    auto show = [](DisplayObject* o) {
        if (o) o->setVisible(true);
    };
    auto first = [this] {
        for (DisplayObject* b : {review_btn, tw_btn, line_btn, retry_btn})
            if (b) b->setVisible(false);
        _in->stop();
    };
    _in->addFrameScript(1, first);
    first();  // also when the contents have been ticked since they were built
    _in->addFrameScript(FRAME_AD - lead, [this] { startAd(); });
    _in->addFrameScript(FRAME_LINE - lead, [this, show] { show(line_btn); });
    _in->addFrameScript(FRAME_TW - lead, [this, show] { show(tw_btn); });
    _in->addFrameScript(FRAME_REVIEW - lead, [this, show] { show(review_btn); });
    _in->addFrameScript(FRAME_TITLE - lead, [this, show] { show(title_btn); });
    _in->addFrameScript(FRAME_MAP - lead, [this, show] { show(map_btn); });
    _in->addFrameScript(FRAME_LAST - lead, [this, show] {
        _in->stop();
        show(retry_btn);
        show(sub_text);
        compFlg = 1;
    });
}

void HappyEndPop::_remove() {
    PopUp::_remove();
    stopAd();
}

void HappyEndPop::_open() {
    PopUp::_open();
    for (DisplayObject* b : {map_btn, retry_btn, title_btn})
        if (b) b->setVisible(false);
}

void HappyEndPop::call_opened() {
    PopUp::call_opened();
    if (_in) _in->gotoAndPlay(2);
}

void HappyEndPop::_close() {
    PopUp::_close();
    stopAd();
}

Ad* HappyEndPop::banner() const { return main->ad_450_375(); }

DisplayObject* HappyEndPop::bannerSpot() const { return ad_dummy; }

void HappyEndPop::compDispMap2() { main->moveScene(Main::SCENE_GAME); }

bool HappyEndPop::mapCovers() const {
    if (gameScene.isMapPopActive()) return true;
    return checkMap2PopFlg == 1 && gameScene.isMap2PopActive();
}

// The ad is a view over the display tree, so it is held stopped while a map popup covers it.
void HappyEndPop::play_loop() {
    PopUp::play_loop();
    if (stat != STAT_OPENED || compFlg != 1) return;
    const bool covered = mapCovers();
    if (covered && adStopFlg == 0) {
        stopAd();
        adStopFlg = 1;
    } else if (!covered && adStopFlg == 1) {
        startAd();
        adStopFlg = 0;
    }
}

void HappyEndPop::listen(DisplayObject* btn, void (HappyEndPop::*handler)()) {
    listenTap(btn, [this, handler] {
        if (stat == STAT_OPENED) (this->*handler)();
    });
}

void HappyEndPop::_map() {
    main->seMaster()->playSound("SE_CLICK");
    gameScene.openMapPop();
}

// Resumes at the section the bad end names: its first place in the play sequence. A section
// missing from the sequence keeps the saved position rather than storing -1, which would make the
// next section overwrite the start of the play record.
void HappyEndPop::_retry() {
    main->seMaster()->playSound("SE_SELECT");
    main->bgmMaster()->setMainSound(0, 1);
    const bool armed = gameScene.setMap2Pop();
    const int s = gameScene.currentSection() ? gameScene.currentSection()->getBadEndContinueSectionNo() : -1;
    // Empty places of the sequence hold -1 too: no section, no lookup.
    const int seq = s >= 0 ? gameScene.getSeqNo(s) : -1;
    if (seq >= 0) {
        main->state().sequenceNo = seq;
        main->saveSequenceNo();  // a continue after quitting starts where the retry went
    }
    if (armed && gameScene.openMap2Pop_ending(s)) {
        checkMap2PopFlg = 1;
        return;
    }
    main->moveScene(Main::SCENE_GAME);
}

void HappyEndPop::_title() {
    main->seMaster()->playSound("SE_SELECT");
    main->bgmMaster()->setMainSound(0, 1);
    main->moveScene(Main::SCENE_TITLE);
}

void HappyEndPop::_tw() {
    main->seMaster()->playSound("SE_CLICK");
    gameScene.openTw("ハッピーエンド？\n" + (sub_text ? sub_text->text() : std::string()));
}

void HappyEndPop::_line() {
    main->seMaster()->playSound("SE_CLICK");
    main->_line("");
}

void HappyEndPop::_review() {
    main->seMaster()->playSound("SE_CLICK");
    main->_review();
}

}  // namespace tavro
