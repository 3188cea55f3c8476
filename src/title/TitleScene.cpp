/*
 * Runs the title from opening movie to menu. The constructor builds the buttons and popups, and
 * _start wires them and plays the movie, whose frame scripts reveal the buttons one after another
 * and open any prompts that are due. moviePlayFlg moves from playing to skipped to live, and the
 * menu handlers ignore presses until it is live. Popups call back into the open and close methods
 * here, which add the sounds and record which prompts were seen. leaving_ lets just one scene
 * change through.
 */
#include "title/TitleScene.h"

#include <algorithm>

#include "ads/Appjisha.h"
#include "ads/MyMovie.h"
#include "ads/Zengamen.h"
#include "common/Ad.h"
#include "common/AdZengamen.h"
#include "events/MapHelpPop.h"
#include "events/MapPop.h"
#include "display/Stage.h"
#include "runtime/Runtime.h"
#include "services/Services.h"
#include "shell/BgmMaster.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "shell/SeRegister.h"
#include "title/DataPop.h"
#include "title/DataReleasePop.h"
#include "title/EndReview2Pop.h"
#include "title/EndReview3Pop.h"
#include "title/EndReviewPop.h"
#include "title/LogPop.h"
#include "title/ResetKakunin2Pop.h"
#include "title/ResetKakuninPop.h"
#include "title/ResetPop.h"
#include "title/ReviewPop.h"
#include "title/SettingPop.h"
#include "title/StillPop.h"
#include "title/Tuto3Pop.h"

namespace tavro {

namespace {
// Only the value 1 counts as set; an empty list gives false.
bool anyOne(const std::vector<int>& flags) {
    return std::any_of(flags.begin(), flags.end(), [](int f) { return f == 1; });
}
}  // namespace

// Both masters are dereferenced here, so main must have created them before it builds the title.
TitleScene::TitleScene(ClipInit init, Main& m)
    : Scene(std::move(init)), main(m), bgmMaster(*m.bgmMaster()), seMaster(*m.seMaster()) {
    addFrameScript(1, [this] { stop(); });
    demo_mc = child<Clip>("demo_mc");
    start_btn = child<Clip>("start_btn");
    select_btn = child<Clip>("select_btn");
    data_btn = child<Clip>("data_btn");
    reset_btn = child<Clip>("reset_btn");
    setting_btn = child<Clip>("setting_btn");
    jisha_btn = child<Clip>("jisha_btn");
    bindMovie();
    for (Clip* btn : buttons()) bindButton(btn);

    // The build order is also the drawing order and the order of popUpList. The still follows the
    // galleries it opens from, and tuto_pop3 comes last.
    data_pop = buildPopUp<DataPop>("DataPop", "data_pop");
    still_pop = buildPopUp<StillPop>("StillPop", "still_pop");
    buildMapPopUps();
    log_pop = buildPopUp<LogPop>("LogPop", "log_pop");
    setting_pop = buildPopUp<SettingPop>("SettingPop", "setting_pop");
    reset_pop = buildPopUp<ResetPop>("ResetPop", "reset_pop");
    resetKakunin_pop = buildPopUp<ResetKakuninPop>("ResetKakuninPop", "resetKakunin_pop");
    resetKakunin2_pop = buildPopUp<ResetKakunin2Pop>("ResetKakunin2Pop", "resetKakunin2_pop");
    dataRelease_pop = buildPopUp<DataReleasePop>("DataReleasePop", "dataRelease_pop");
    endReview_pop = buildPopUp<EndReviewPop>("EndReviewPop", "endReview_pop");
    endReview2_pop = buildPopUp<EndReview2Pop>("EndReview2Pop", "endReview2_pop");
    endReview3_pop = buildPopUp<EndReview3Pop>("EndReview3Pop", "endReview3_pop");
    review_pop = buildPopUp<ReviewPop>("ReviewPop", "review_pop");
    tuto_pop3 = buildPopUp<Tuto3Pop>("Tuto3Pop", "tuto_pop3");

    // These two buttons move by half of stdY: with a stdY of 40 they go down 20.
    const double half = main.stdY() / 2.0;
    if (setting_btn) setting_btn->setY(setting_btn->y() + half);
    if (jisha_btn) jisha_btn->setY(jisha_btn->y() + half);
}

TitleScene::~TitleScene() = default;

// Registers a popup in the two parallel lists and in the display tree. openPopups pairs the lists
// by index, so they must grow together. popUpList holds raw pointers; the shared pointer returned
// here must be kept in a member so that they stay valid.
template <class T>
std::shared_ptr<T> TitleScene::buildPopUp(const char* symbol, const char* name) {
    auto pop = main.runtime().assets().make<T>(symbol, main, *this);
    pop->setName(name);
    popUpList.push_back(pop.get());
    popUpClassNames.push_back(symbol);
    addChild(pop);
    return pop;
}

// The route map and its help are shared with the game scene, which holds them as a popup host too.
void TitleScene::buildMapPopUps() {
    map_pop = buildPopUp<MapPop>("MapPop", "map_pop");
    mapHelp_pop = buildPopUp<MapHelpPop>("MapHelpPop", "mapHelp_pop");
}

void TitleScene::bindMovie() {
    if (!demo_mc) return;
    Clip& mv = *demo_mc;
    // The movie rests on frame 1 until startDemoMovie jumps to frame 2.
    mv.addFrameScript(1, [this] {
        demo_mc->stop();
        if (Clip* s = smapho()) s->stop();
    });
    mv.addFrameScript(2, [this] {
        if (Clip* s = smapho()) s->play();
    });
    // From here on a press no longer skips, because skipDemoMovie acts only while the flag is
    // MOVIE_PLAYING. Without this, a late press would jump the movie while the menu is being
    // built.
    mv.addFrameScript(FRAME_NO_SKIP, [this] { moviePlayFlg = MOVIE_SKIPPED; });
    mv.addFrameScript(FRAME_MENU0, [this] { openMenu0(); });
    mv.addFrameScript(FRAME_MENU1, [this] { openMenu1(); });
    mv.addFrameScript(FRAME_MENU2, [this] { openMenu2(); });
    mv.addFrameScript(FRAME_MENU34, [this] {
        // Both steps share frame 350; the settings button starts building before openMenu3 can
        // open a prompt.
        openMenu4();
        openMenu3();
    });
    mv.addFrameScript(FRAME_MENU5, [this] { openMenu5(); });
    // The stop lasts because endDemoMovie also sets the flag to MOVIE_MENU_LIVE. With the flag
    // left as it was, play_loop would start the movie again on its next tick.
    mv.addFrameScript(FRAME_LIVE, [this] {
        demo_mc->stop();
        endDemoMovie();
    });
    mv.addFrameScript(FRAME_LAST, [this] { demo_mc->stop(); });
    mv.gotoAndStop(1);
}

// Makes a button's timeline a small state machine: hidden on frame 1, building from 2 to 24,
// resting on 24. The tap animation ends on 33 and returns to 24, ready for the next press.
void TitleScene::bindButton(Clip* btn) {
    btn->addFrameScript(BTN_HIDDEN, [btn] {
        btn->stop();
        btn->setVisible(false);
    });
    btn->addFrameScript(BTN_BUILD, [btn] { btn->setVisible(true); });
    btn->addFrameScript(BTN_REST, [btn] { btn->stop(); });
    btn->addFrameScript(BTN_TAP_END, [btn] { btn->gotoAndStop(BTN_REST); });
    btn->gotoAndStop(BTN_HIDDEN);
}

// Looked up anew on each call; null when the movie or the child is missing, so callers check it.
Clip* TitleScene::smapho() const { return demo_mc ? demo_mc->child<Clip>("smapho_mc") : nullptr; }

std::vector<Clip*> TitleScene::buttons() const {
    std::vector<Clip*> all;
    for (Clip* b : {start_btn, select_btn, data_btn, reset_btn, setting_btn, jisha_btn})
        if (b) all.push_back(b);
    return all;
}

// Listens for the press whatever the movie's state; the handlers decide whether it counts.
void TitleScene::listen(DisplayObject* target, void (TitleScene::*handler)()) {
    listeners_.add(target, TouchType::Press, [this, handler](TouchEvent&) { (this->*handler)(); });
}

void TitleScene::_start() {
    listen(start_btn, &TitleScene::_start_btn);
    listen(select_btn, &TitleScene::_select_btn);
    listen(data_btn, &TitleScene::_data_btn);
    listen(reset_btn, &TitleScene::_reset_btn);
    listen(setting_btn, &TitleScene::_setting_btn);
    listen(jisha_btn, &TitleScene::_jisha_btn);
    listen(demo_mc, &TitleScene::_skip);
    // The popups are initialised before the frame listener exists, so play_loop never ticks one
    // that has not had its _init.
    for (PopUp* p : popUpList) p->_init();
    loopListener_ = main.runtime().stage().addFrameListener([this] { play_loop(); });
    startDemoMovie();
    bgmMaster.setMainSound(TITLE_MUSIC);
}

void TitleScene::play_loop() {
    for (PopUp* p : popUpList) p->play_loop();
    // Once the menu is live the movie is left alone, as holdMovie would otherwise play it on past
    // its stop at frame 361. The ad objects may be missing, which counts as no ad showing.
    if (moviePlayFlg == MOVIE_PLAYING || moviePlayFlg == MOVIE_SKIPPED)
        holdMovie(main.ad_zengamen() && main.ad_zengamen()->adZengamen &&
                  main.ad_zengamen()->adZengamen->StartFlg == 1);
}

// The movie waits while the full-screen ad covers it.
void TitleScene::holdMovie(bool hold) {
    Clip* s = smapho();
    if (hold) {
        demo_mc->stop();
        if (s) s->stop();
    } else {
        demo_mc->play();
        if (s) s->play();
    }
}

// Touch and frame listeners go first, so that no press or tick reaches a popup after its _remove.
void TitleScene::_remove() {
    listeners_.clear();
    loopListener_.reset();
    stopAd();
    for (PopUp* p : popUpList) p->_remove();
}

void TitleScene::stopAd() {
    if (main.ad_fotter()) main.ad_fotter()->_stop();
    if (main.ad_icon_w1()) main.ad_icon_w1()->_stop();
}

// Of the title's screens only the settings carry a banner's frame.
void TitleScene::setWaku(int slot, bool visible) { showWaku(setting_pop.get(), slot, visible); }

std::vector<std::string> TitleScene::openPopups() const {
    std::vector<std::string> names;
    // A popup still opening or closing is listed too, since anything but STAT_CLOSED counts.
    for (size_t i = 0; i < popUpList.size(); ++i)
        if (popUpList[i]->stat != PopUp::STAT_CLOSED) names.push_back(popUpClassNames[i]);
    return names;
}

// --- movie and menu ---

void TitleScene::startDemoMovie() {
    moviePlayFlg = MOVIE_PLAYING;
    if (demo_mc) demo_mc->gotoAndPlay(2);
    for (Clip* b : buttons()) {
        b->gotoAndStop(BTN_HIDDEN);
        b->setVisible(false);
    }
    bgmMaster.setMainSound(TITLE_MUSIC);
}

void TitleScene::skipDemoMovie() {
    // A second press finds the flag already changed, so it cannot throw the movie back to the skip
    // label.
    if (moviePlayFlg != MOVIE_PLAYING) return;
    moviePlayFlg = MOVIE_SKIPPED;
    if (demo_mc) demo_mc->gotoAndPlay("FRAME_SKIP");
}

void TitleScene::_skip() { skipDemoMovie(); }

void TitleScene::endDemoMovie() {
    moviePlayFlg = MOVIE_MENU_LIVE;
    if (setting_btn) setting_btn->setVisible(true);
    MyMovie* movie = main.myMovie();
    // Asked for only while the address is empty, so a later visit does not fetch it again once it
    // is known. shareText puts it in the message.
    if (movie && movie->movie_url.empty()) movie->_get_movie_url(main.domain(), main.appID());
}

// The start and select buttons appear only when a game has been started before. Without one, the
// reset button from openMenu2 is the way in: _reset_btn then starts the game.
void TitleScene::openMenu0() {
    if (main.state().gameStartFlg == 1 && start_btn) start_btn->gotoAndPlay(BTN_BUILD);
}

void TitleScene::openMenu1() {
    if (main.state().gameStartFlg == 1 && select_btn) select_btn->gotoAndPlay(BTN_BUILD);
}

void TitleScene::openMenu2() {
    if (reset_btn) reset_btn->gotoAndPlay(BTN_BUILD);
}

// The galleries button and the prompts after cleared endings. One ending is used up for a review
// prompt per visit, whether or not a request opens.
void TitleScene::openMenu3() {
    if (main.state().gameStartFlg != 1) return;
    // One cleared still or ending is enough for the galleries button. The release prompt returns
    // on later visits until closeDataReleasePop sets its flag.
    if (anyOne(main.state().stillClearFlg) || anyOne(main.state().endClearFlg)) {
        if (data_btn) data_btn->gotoAndPlay(BTN_BUILD);
        if (main.state().dataReleaseFlg == 0) openDataReleasePop();
    }
    const int clearEndNum = static_cast<int>(std::count(main.state().endClearFlg.begin(), main.state().endClearFlg.end(), 1));
    int endNo = -1;
    // Finds the first cleared ending whose review flag is still 0. The loop ends with the shorter
    // list, so lists of different length are not read past their end.
    for (size_t i = 0; i < main.state().endClearFlg.size() && i < main.state().endReviewPopFlg.size(); ++i)
        if (main.state().endClearFlg[i] == 1 && main.state().endReviewPopFlg[i] == 0) {
            endNo = static_cast<int>(i);
            break;
        }
    // Read once for both tests below. With 0 the survey prompt opens and the review request
    // cannot, so the two never open in the same pass.
    const int anke = main.state().reviewAnke;
    if (clearEndNum > 0 && anke == 0) openEndReviewPop();
    if (endNo != -1 && main.state().reviewFlg == 0) {
        // Example: endings 0, 2, 3 and 4 are cleared and only 0 has its review flag set, so endNo
        // is 2 and clearEndNum is 4. With anke 1 the request opens; with three cleared endings it
        // would not. Either way ending 2 is passed to saveEndReviewFlg. With anke 3 the number of
        // cleared endings does not matter.
        if (((anke == 1 || anke == 2) && clearEndNum >= 4) || anke == 3) openReviewPop();
        main.saveEndReviewFlg(endNo);
    }
    // Can open in the same pass as the prompts above; it was built last, so it is drawn after
    // them.
    if (main.state().firstEndPopFlg == 0 && clearEndNum > 0) openTuto3Pop();
}

void TitleScene::openMenu4() {
    if (setting_btn) setting_btn->gotoAndPlay(BTN_BUILD);
}

void TitleScene::openMenu5() {
    if (jisha_btn) jisha_btn->gotoAndPlay(BTN_BUILD);
    startAd();
}

// The animation runs on to BTN_TAP_END, whose script sends the button back to rest.
void TitleScene::playTap(Clip* btn) {
    if (btn) btn->gotoAndPlay("TAP");
}

// --- menu buttons: a press, only once the menu is live ---

void TitleScene::_start_btn() {
    if (moviePlayFlg != MOVIE_MENU_LIVE || leaving_) return;
    // Set before the move, so a second press during the 2.5 second music fade does nothing.
    leaving_ = true;
    seMaster.playSound(SeRegister::SE_SELECT);
    main.moveScene(Main::SCENE_GAME);
    bgmMaster.setMainSound(0, START_FADE_SEC);
}

void TitleScene::_select_btn() {
    if (moviePlayFlg != MOVIE_MENU_LIVE || leaving_) return;
    seMaster.playSound(SeRegister::SE_CLICK);
    openMapPop();
    playTap(select_btn);
}

void TitleScene::_data_btn() {
    if (moviePlayFlg != MOVIE_MENU_LIVE || leaving_) return;
    seMaster.playSound(SeRegister::SE_CLICK);
    openDataPop();
    playTap(data_btn);
}

void TitleScene::_reset_btn() {
    if (moviePlayFlg != MOVIE_MENU_LIVE || leaving_) return;
    // With no game started this button begins one. leaving_ must not be set here, because toGame
    // returns at once when it finds it set.
    if (main.state().gameStartFlg == 0) {
        seMaster.playSound(SeRegister::SE_SELECT);
        toGame();
    } else {
        openResetPop();
        playTap(reset_btn);
    }
}

void TitleScene::_setting_btn() {
    if (moviePlayFlg != MOVIE_MENU_LIVE || leaving_) return;
    seMaster.playSound(SeRegister::SE_CLICK);
    openSettingPop();
    playTap(setting_btn);
}

void TitleScene::_jisha_btn() {
    if (moviePlayFlg != MOVIE_MENU_LIVE || leaving_) return;
    seMaster.playSound(SeRegister::SE_CLICK);
    playTap(jisha_btn);
    openJisha();
}

// --- scene switches and data ---

void TitleScene::toGame() {
    if (leaving_) return;
    leaving_ = true;
    // From now on the state counts as having a game, which brings the start, select and galleries
    // steps into the menu on the next visit. The flag is set in memory here, ahead of the scene
    // change.
    main.state().gameStartFlg = 1;
    main.moveScene(Main::SCENE_GAME);
    stopAd();
}

// Unlike toGame, this leaves gameStartFlg as it is.
void TitleScene::toGame2() {
    if (leaving_) return;
    leaving_ = true;
    main.moveScene(Main::SCENE_GAME2);
    bgmMaster.setMainSound(0);
    stopAd();
}

void TitleScene::_restart() {
    if (leaving_) return;
    leaving_ = true;
    main.moveScene(Main::SCENE_TITLE);
    bgmMaster.setMainSound(0, RESTART_FADE_SEC);
    if (demo_mc) demo_mc->gotoAndStop(2);
}

// Deletion comes first; in the other order it would wipe the data just created. The scene itself
// does not change here, so the menu still shows the old progress until the caller uses _restart.
void TitleScene::resetGameData() {
    main.delAllGameData();
    main.createMainData();
    main.createGameData();
}

void TitleScene::openJisha() {
    seMaster.playSound(SeRegister::SE_CLICK);
    main.call_appJisha_start();
    if (main.ad_appJisha()) main.ad_appJisha()->_start();
}

// The text has the title, the line and the app page on lines of their own. With a picture it ends
// in one line break; without one a blank line and the movie address follow, and that address is
// empty while it is unknown.
std::string TitleScene::shareText(const std::string& str, bool withBitmap) const {
    std::string msg = std::string(Main::GAME_TITLE) + "\n" + str + "\n" + "アプリ：" + main.appPageUrl();
    if (withBitmap) return msg + "\n";
    return msg + "\n\n" + (main.myMovie() ? main.myMovie()->movie_url : std::string());
}

// There is no native share sheet on the desktop: the text goes to the share page in the browser
// and the picture stays behind.
void TitleScene::openTw(const std::string& str, ImagePtr bd) {
    // The picture only decides which form of the text is built. The share page is used when the
    // sheet is unavailable or reports failure.
    const std::string msg = shareText(str, bd != nullptr);
    ShareSheet& sheet = main.runtime().services().shareSheet();
    if (sheet.available() && sheet.share(msg)) return;
    main._tw(msg);
}

// --- the scene contract ---

PopUp* TitleScene::settingPop() const { return dynamic_cast<PopUp*>(setting_pop.get()); }

void TitleScene::openSettingPop() {
    // The member is held as a Clip, hence the cast. _set has to come before _open, which draws the
    // buttons from the masters it is given.
    if (auto* s = dynamic_cast<SettingPop*>(setting_pop.get())) {
        s->_set(bgmMaster, seMaster);
        s->_open();
    }
    seMaster.playSound(SeRegister::SE_POP_OPEN);
}

void TitleScene::closeSettingPop() {
    if (PopUp* s = settingPop()) s->_close();
    seMaster.playSound(SeRegister::SE_POP_CLOSE);
}

void TitleScene::openMapPop() {
    // The map is given the current progress on each opening, so it does not show an older
    // position. When there is no map the sound still plays.
    if (auto* map = dynamic_cast<MapPop*>(map_pop.get())) {
        map->_set(main.state().chapterNo, main.state().secInFlgArray, main.state().sequenceArray, main.state().sequenceNo);
        map->_open();
    }
    seMaster.playSound(SeRegister::SE_POP_OPEN);
}

void TitleScene::closeMapPop() {
    if (map_pop) map_pop->_close();
    seMaster.playSound(SeRegister::SE_POP_CLOSE);
}

void TitleScene::openMapHelpPop() {
    if (mapHelp_pop) mapHelp_pop->_open();
    seMaster.playSound(SeRegister::SE_POP_OPEN);
}

void TitleScene::closeMapHelpPop() {
    if (mapHelp_pop) mapHelp_pop->_close();
    seMaster.playSound(SeRegister::SE_POP_CLOSE);
}

void TitleScene::openDataPop() {
    // The clear flags are handed over before each opening, so newly cleared stills and endings are
    // included.
    data_pop->_set(main.state().stillClearFlg, main.state().endClearFlg);
    data_pop->_open();
    seMaster.playSound(SeRegister::SE_POP_OPEN);
}

void TitleScene::closeDataPop() {
    data_pop->_close();
    seMaster.playSound(SeRegister::SE_POP_CLOSE);
}

void TitleScene::openStillPop(int stillNo) {
    // Selects the frame first, so the popup does not open on the still shown last time.
    still_pop->_set(stillNo);
    still_pop->_open();
    seMaster.playSound(SeRegister::SE_POP_OPEN);
}

void TitleScene::closeStillPop() {
    still_pop->_close();
    seMaster.playSound(SeRegister::SE_POP_CLOSE);
}

void TitleScene::openResetPop() {
    seMaster.playSound(SeRegister::SE_WARNING);
    reset_pop->_open();
}
void TitleScene::closeResetPop() { reset_pop->_close(); }

void TitleScene::openResetKakuninPop() {
    seMaster.playSound(SeRegister::SE_WARNING);
    resetKakunin_pop->_open();
}
void TitleScene::closeResetKakuninPop() { resetKakunin_pop->_close(); }

void TitleScene::openResetKakunin2Pop() {
    seMaster.playSound(SeRegister::SE_WARNING);
    resetKakunin2_pop->_open();
}
void TitleScene::closeResetKakunin2Pop() { resetKakunin2_pop->_close(); }

void TitleScene::openDataReleasePop() {
    seMaster.playSound(SeRegister::SE_POP_OPEN);
    dataRelease_pop->_open();
}

void TitleScene::closeDataReleasePop() {
    seMaster.playSound(SeRegister::SE_POP_CLOSE);
    dataRelease_pop->_close();
    // The prompt counts as seen when it closes, not when it opens: leaving the title with it still
    // open brings it back on the next visit. The flag is set in the state before the save call,
    // which takes no value.
    main.state().dataReleaseFlg = 1;
    main.saveDataReleaseFlg();
}

void TitleScene::openEndReviewPop() {
    seMaster.playSound(SeRegister::SE_POP_OPEN);
    endReview_pop->_open();
}
void TitleScene::closeEndReviewPop() {
    seMaster.playSound(SeRegister::SE_POP_CLOSE);
    endReview_pop->_close();
}
void TitleScene::openEndReview2Pop() {
    seMaster.playSound(SeRegister::SE_POP_OPEN);
    endReview2_pop->_open();
}
void TitleScene::closeEndReview2Pop() {
    seMaster.playSound(SeRegister::SE_POP_CLOSE);
    endReview2_pop->_close();
}
void TitleScene::openEndReview3Pop() {
    seMaster.playSound(SeRegister::SE_POP_OPEN);
    endReview3_pop->_open();
}
void TitleScene::closeEndReview3Pop() {
    seMaster.playSound(SeRegister::SE_POP_CLOSE);
    endReview3_pop->_close();
}
void TitleScene::openReviewPop() {
    seMaster.playSound(SeRegister::SE_POP_OPEN);
    review_pop->_open();
}
void TitleScene::closeReviewPop() {
    seMaster.playSound(SeRegister::SE_POP_CLOSE);
    review_pop->_close();
}

void TitleScene::openTuto3Pop() { tuto_pop3->_open(); }

void TitleScene::closeTuto3Pop() {
    seMaster.playSound(SeRegister::SE_POP_CLOSE);
    tuto_pop3->_close();
    // Saved on the first close only; closing it again finds the flag at 1 and writes nothing.
    if (main.state().firstEndPopFlg == 0) {
        main.state().firstEndPopFlg = 1;
        main.saveFirstEndPopFlg();
    }
}

void TitleScene::openLogPop() {
    log_pop->_open();
    seMaster.playSound(SeRegister::SE_POP_OPEN);
}

void TitleScene::closeLogPop() {
    log_pop->_close();
    seMaster.playSound(SeRegister::SE_POP_CLOSE);
}

void TitleScene::_line() { main._line(""); }
void TitleScene::_review() { main._review(); }

}  // namespace tavro
