/*
 * Runs the game as a whole: it holds the live game state, the save store, the sound masters, the
 * ads and the scene in play. A scene request puts up the curtain, whose frame scripts call back to
 * drop the old scene and build the next; checkFps() then waits until that scene is built before
 * starting it and opening the curtain. State changes are made in state_ and handed to the store,
 * which writes them. Suspending halts frames, sound and the loop listeners, and resuming brings
 * them back or, after a long absence, returns to the title.
 */
#include "shell/Main.h"

#include <algorithm>
#include <cstdio>

#include "ads/Appjisha.h"
#include "ads/InterAdMC.h"
#include "ads/MyDB.h"
#include "ads/MyMovie.h"
#include "ads/RvPushIOS.h"
#include "ads/Zengamen.h"
#include "common/AD_NG.h"
#include "common/Ad.h"
#include "common/AdAppJisha.h"
#include "common/AdZengamen.h"
#include "common/MyUtil.h"
#include "display/Stage.h"
#include "runtime/Runtime.h"
#include "services/SaveBatch.h"
#include "services/Services.h"
#include "shell/BgmMaster.h"
#include "shell/EffectLog.h"
#include "shell/FlagManager.h"
#include "shell/ItemManager.h"
#include "shell/LoadingMC.h"
#include "shell/Scene.h"
#include "shell/SaveNotice.h"
#include "shell/SaveStore.h"
#include "shell/SeMaster.h"
#include "shell/SeRegister.h"
#include "shell/StoredValues.h"
#include "time/Clock.h"

namespace tavro {

using nlohmann::json;

namespace {

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Takes a whole number as it is and cuts a fraction toward zero; a missing or non-numeric value
// gives the fallback.
int64_t int64Or(const json& v, int64_t fallback) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number()) return int64_t(v.get<double>());
    return fallback;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Start-up

Main::Main(Runtime& rt, const SectionClasses& sections, Wiring wiring)
    : rt_(rt), sections_(sections), wiring_(std::move(wiring)), root_(std::make_shared<Clip>()) {
    root_->setName("main");
    if (wiring_.attach) wiring_.attach(*this);
    rt_.stage().addChild(root_);
    flagManager_ = &FlagManager::getInstance();
    itemManager_ = &ItemManager::getInstance();
    store_ = std::make_unique<SaveStore>(rt_.services().store(), sections_, *flagManager_, *itemManager_);
    config_.domain = rt_.services().settings().adHost();
    config_.push_domain = rt_.services().settings().pushHost();

    fps = int(rt_.stage().frameRate());
    setUpStage();
    buildSaveNotice();
    computeMetrics();
    tw_ins = 1;
    line_ins = 1;
    ads_.adNG = std::make_unique<AD_NG>(domain(), *this);
    buildBanners();
    fullScreen_.interAdMC = InterAdMC::create(*this, adPageUrl("_600_500.php", ""));
    fullScreen_.ad_zengamen = Zengamen::create(*this, domain(), appID(), vNo());
    // Read before the choice below, so that createMainData() is handed a state that already has
    // the stored text speed.
    state_.textSpeed = store_->storedTextSpeed();
    // Must come before the main data is set up: createMainData() writes the sound settings through
    // the two masters and skips a master that does not exist yet.
    buildSound();
    // An ambient audio mode exists only on iOS devices; these systems mix audio anyway.
    buildWall();
    fullScreen_.myMovie = std::make_unique<MyMovie>(rt_.services().http());
    if (store_->hasMainData()) {
        GameState saved = state_;
        store_->loadMainData(saved);
        restore(saved);
    } else {
        createMainData();
        initGame();
    }
    createGameData();
    if (wiring_.questionTable) questionTable_ = wiring_.questionTable(*this);
    listen();
    // Uses the sequence number that the main record has just supplied, so it has to follow the
    // restore above.
    loadPlayData(store_->lastCompletePosition(state_, state_.sequenceNo));
    moveScene(SCENE_TITLE, 1);
}

Main::~Main() {
    if (wiring_.detach) wiring_.detach(*this);
    rt_.stage().removeChild(root_.get());
    // The effects play through the log: they go first.
    seMaster_.reset();
    bgmMaster_.reset();
}

void Main::setUpStage() {
    // Drawing quality and show-all scaling are the backend's; the device stays awake.
    Lifecycle& life = rt_.services().lifecycle();
    life.setKeepAwake(true);
    activateListener_ = life.addActivateListener([this] { _onActivate(); });
    deactivateListener_ = life.addDeactivateListener([this] { _onDeactivateHandler(); });
    exitingListener_ = life.addExitingListener([this] { _exitHandler(); });
}

void Main::buildSaveNotice() {
    saveNotice_ = rt_.assets().make<SaveNotice>("SaveNotice");
    saveNotice_->setName("saveNotice");
    root_->addChild(saveNotice_);
    saveListener_ = rt_.services().store().addResultListener([this](const SaveResult& r) { onSaveResult(r); });
}

void Main::whenSaved(std::function<void()> fn) {
    // The wait is tied to the ticket now being gathered, so results for earlier tickets leave it
    // in the list.
    whenSaved_.emplace_back(rt_.services().store().gatheringTicket(), std::move(fn));
}

// Saves are told in order; a landed one carries every earlier one that failed.
void Main::onSaveResult(const SaveResult& result) {
    if (!result.landed) {
        root_->moveToTop(saveNotice_.get());
        saveNotice_->show();
    }
    // The callbacks are moved out here and run after the erase, because one of them may call
    // whenSaved() and change the list while it is being walked.
    std::vector<std::function<void()>> due;
    std::erase_if(whenSaved_, [&](auto& wait) {
        if (wait.first > result.ticket) return false;
        if (result.landed) due.push_back(std::move(wait.second));
        return true;
    });
    for (auto& fn : due) fn();
}

// Where the game must not go on before the disk has its progress.
void Main::syncStore() { rt_.services().store().sync(); }

// Works out the visible area in stage units and the offset of its top left corner. A screen size
// of zero, or one with the stage's own proportions, leaves the area equal to the stage and both
// offsets 0.
void Main::computeMetrics() {
    const DeviceInfo& device = rt_.services().device();
    const int64_t w = device.screenWidth(), h = device.screenHeight();
    displayWidth_ = stageWidth;
    displayHeight_ = stageHeight;
    // Exact integer comparison of h / w against 960 / 640.
    if (w > 0 && h > 0 && h * stageWidth != w * stageHeight) {
        // With a 640 x 960 stage, a 768 x 1024 screen is relatively wider: the width becomes 768 *
        // 960 / 1024 = 720 and stdX_ (640 - 720) / 2 = -40. A 1080 x 1920 screen is taller: the
        // height becomes 1920 * 640 / 1080 = 1137 and stdY_ (960 - 1137) / 2 = -88.
        if (h * stageWidth < w * stageHeight) displayWidth_ = int(w * stageHeight / h);
        else displayHeight_ = int(h * stageWidth / w);
    }
    // On desktop systems the visible area is the stage.
    if (contains(device.osName(), "Windows") || contains(device.osName(), "Linux")) {
        displayWidth_ = stageWidth;
        displayHeight_ = stageHeight;
    }
    stdX_ = (stageWidth - displayWidth_) / 2;  // C++ division truncates toward zero
    stdY_ = (stageHeight - displayHeight_) / 2;
}

// The suffix goes straight after the second appName, and extra straight after the app id, so a
// non-empty extra must begin with '&'.
std::string Main::adPageUrl(const std::string& suffix, const std::string& extra) const {
    return domain() + "/ad/" + appName + "/" + appName + suffix + "?app_id=" + std::to_string(appID()) + extra +
           "&v_no=" + vNo();
}

void Main::buildBanners() {
    constexpr int reload = 60;
    ads_.ad_icon_w1 = std::make_unique<Ad>(*this, adPageUrl("_300_180.php", "&width=150&textcolor=FFFFFF"), reload);
    ads_.ad_fotter = std::make_unique<Ad>(*this, adPageUrl("_fotter.php", ""), reload);
    ad_fotter()->_setDisplayFotter();
    ads_.ad_450_375 = std::make_unique<Ad>(*this, adPageUrl("_600_500.php", "&width=450"), reload);
    ads_.ad_300_250 = std::make_unique<Ad>(*this, adPageUrl("_600_500.php", "&width=300"), reload);
    ads_.ad_feed1 = std::make_unique<Ad>(
        *this, adPageUrl("_feed.php", "&icon_width=100&all_width=465&bgcolor=FFFFFF&textcolor=000000"), reload);
    ads_.ad_feed2 = std::make_unique<Ad>(
        *this, adPageUrl("_feed.php", "&icon_width=120&all_width=500&bgcolor=000000&textcolor=71F0CF"), reload);
    // All six banners share the same two handlers; the event's target tells them apart, and
    // slotOf() turns it into the slot number the scenes know.
    for (Ad* ad : banners()) {
        adListeners_.push_back(ad->addEventListener(Ad::DISPLAY_OK, [this](const AdEvent& e) {
            if (e.target) _ad_disp_ok(*e.target);
        }));
        adListeners_.push_back(ad->addEventListener(Ad::DISPLAY_NG, [this](const AdEvent& e) {
            if (e.target) _ad_disp_ng(*e.target);
        }));
    }
}

std::array<Ad*, 6> Main::banners() const {
    return {ad_icon_w1(), ad_fotter(), ad_450_375(), ad_300_250(), ad_feed1(), ad_feed2()};
}

// The effect master plays through the log, so the log is built first. Music goes to the audio
// output directly and never appears in it. Names can be given only after regist() has filled
// seList.
void Main::buildSound() {
    effectLog_ = std::make_unique<EffectLog>(rt_.audio());
    bgmMaster_ = std::make_unique<BgmMaster>(this, mainRecord(), rt_.audio(), rt_.assets());
    seMaster_ = std::make_unique<SeMaster>(this, mainRecord(), *effectLog_, rt_.assets());
    SeRegister::regist(*seMaster_, SeRegister::GROUP_MAIN);
    for (auto& [id, se] : seMaster_->seList) effectLog_->name(se->sound, id);
}

void Main::buildWall() {
    AssetLibrary& lib = rt_.assets();
    fullScreen_.ad_appJisha = Appjisha::create(*this, domain(), appID(), vNo(), 1, lib.create("JishaH"),
                                               lib.create("JishaC"), lib.create("JishaM"));
}

void Main::listen() {
    Stage& stage = rt_.stage();
    // Kept apart from the loop listeners, which a suspend drops: this one stays attached and
    // records the press that isTap() measures against.
    tapListener_ = stage.addTouchListener(TouchType::Press, [this](TouchEvent& e) { _tapDown(e); });
    attachLoopListeners();
}

// Called at launch and on every resume; a handle that is still held is left alone, so no listener
// is attached twice.
void Main::attachLoopListeners() {
    Stage& stage = rt_.stage();
    if (!pressListener_)
        pressListener_ = stage.addTouchListener(TouchType::Press, [this](TouchEvent&) { _stageMouse(); });
    if (!moveListener_)
        moveListener_ = stage.addTouchListener(TouchType::Move, [this](TouchEvent&) { _stageMouse(); });
    if (!loopListener_) loopListener_ = stage.addFrameListener([this] { play_loop(); });
}

void Main::detachLoopListeners() {
    pressListener_.reset();
    moveListener_.reset();
    loopListener_.reset();
}

// ---------------------------------------------------------------------------------------------
// Gauges and modes

void Main::addCharaP(int charaNo, int addPoint) {
    // Other character numbers are ignored, which also keeps the index below within 0 and 1.
    if (charaNo != CHARA_NO_KANO && charaNo != CHARA_NO_GAL) return;
    int& gauge = state_.gaugePoint[size_t(charaNo - 1)];
    // A gauge at 95 given 10 stops at 100, and one at 3 given -5 stops at 0.
    gauge = std::clamp(gauge + addPoint, GAUGE_MIN, GAUGE_MAX);
}

// A mode out of range is pulled to the nearest valid one: 0 becomes 1 and 5 becomes 2.
void Main::changeGaugeMode(int mode) { state_.gaugeModeStat = std::clamp(mode, CHARA_NO_KANO, CHARA_NO_GAL); }

void Main::changeSmaphoMode(int mode) { state_.smaphoModeStat = std::clamp(mode, CHARA_NO_KANO, CHARA_NO_GAL); }

// ---------------------------------------------------------------------------------------------
// Scene switching

// One switch at a time: while the curtain closes a request only changes the scene to come;
// once the switch is under way the latest request waits for the curtain to open.
void Main::moveScene(int sceneNo, int kidouFlg) {
    // Refused here because buildScene() takes every number other than the title's and the game's
    // for the replay.
    if (sceneNo < SCENE_TITLE || sceneNo > SCENE_GAME2) return;
    if (loadingMC_) {
        if (!loadingMC_->switched) {
            // The curtain is already playing its opening label, so this request's kidouFlg has no
            // effect.
            nextSceneNo_ = sceneNo;
        } else {
            queuedSceneNo_ = sceneNo;
            queuedKidou_ = kidouFlg;
        }
        return;
    }
    nextSceneNo_ = sceneNo;
    loadingMC_ = rt_.assets().make<LoadingMC>("LoadingMC", *this, kidouFlg);
    loadingMC_->setName("loadingMC");
    root_->addChild(loadingMC_);
    loadingMC_->_start();
}

// Called by the curtain on its switch frame, when it hides the stage. The old scene is dropped
// before the next is built, so two scenes never exist together; startScene() and sceneName() rely
// on that.
void Main::toNextScene() {
    Stage& stage = rt_.stage();
    stage.setFrameRate(FRAME_RATE);
    fps = int(stage.frameRate());
    syncStore();
    sceneDel();
    buildScene(nextSceneNo_);
    // The new scene was added on top, so the curtain has to be raised over it again.
    if (loadingMC_) root_->moveToTop(loadingMC_.get());
    fpsCheckTime = rt_.clock().millis();
    // Stays fixed for the whole wait, while fpsCheckTime moves forward each time a check fails.
    fpsWaitStart_ = fpsCheckTime;
    fpsCnt = 0;
    switchTick_ = stage.tickCount();
    if (!fpsListener_) fpsListener_ = stage.addFrameListener([this] { checkFps(); });
}

void Main::sceneDel() {
    // Empty slots are skipped, so the first switch, with no scene to drop, passes through
    // unharmed. A filled one leaves the display list before its _remove() runs, and only then is
    // it released.
    auto drop = [this](auto& slot) {
        if (!slot) return;
        root_->removeChild(slot.get());
        slot->_remove();
        slot.reset();
    };
    drop(titleScene_);
    drop(gameScene_);
    drop(gameScene2_);
    stopOverlays();
}

// The full-screen ad and the wall go without a report to the context.
void Main::stopOverlays() {
    if (ad_jisha_zengamen_check()) {
        ad_zengamen()->adZengamen->_stop();
        ad_zengamen()->setX(OFF_SCREEN_X);
    }
    if (ad_jisha_wall_check()) {
        ad_appJisha()->adZengamen->_stop();
        ad_appJisha()->setX(OFF_SCREEN_X);
    }
}

void Main::buildScene(int sceneNo) {
    std::shared_ptr<Scene> scene;
    if (sceneNo == SCENE_TITLE) {
        titleScene_ = wiring_.title(*this);
        titleScene_->setName("titleScene");
        scene = titleScene_;
    } else if (sceneNo == SCENE_GAME) {
        store_->saveGameStartFlg(state_);
        gameScene_ = wiring_.game(*this);
        gameScene_->setName("gameScene");
        scene = gameScene_;
    } else {
        gameScene2_ = wiring_.replay(*this);
        gameScene2_->setName("gameScene2");
        scene = gameScene2_;
    }
    root_->addChild(scene);
    // Two references with different lives: initTgScene marks a scene still to be built and is
    // cleared by callSceneInit(), while nowScene_ stays for the ad calls until the next switch.
    initTgScene = scene;
    nowScene_ = scene;
}

// Runs on each frame after a switch and tries the scene's build every time. Both ways out need the
// build to be finished; the longer time bound only excuses slow frames, not an unbuilt scene.
void Main::checkFps() {
    // The curtain's frame script runs before this tick's listeners: counting starts next frame.
    if (rt_.stage().tickCount() == switchTick_) return;
    fpsCnt += 1;
    const bool built = callSceneInit();
    const int64_t now = rt_.clock().millis();
    bool go = false;
    // At 28 frames a second the threshold is 0.6 * 28 / 4 = 4.2, so the fifth counted frame is the
    // first to be judged. If those frames took longer than FPS_CHECK_MS, or the scene is not
    // built, a new count starts from now.
    if (fpsCnt >= 0.6 * fps / 4) {
        if (now - fpsCheckTime <= FPS_CHECK_MS && built) go = true;
        else {
            fpsCnt = 0;
            fpsCheckTime = now;
        }
    }
    // A device too slow for the check still gets its scene.
    if (!go && built && now - fpsWaitStart_ >= FPS_WAIT_BOUND_MS) go = true;
    if (!go) return;
    // The watch ends with the switch it served; toNextScene() attaches a new one only when this
    // handle is empty.
    fpsListener_.reset();
    // Lets play_loop() begin its work, which it refuses until a first scene is ready.
    fpsOkFlg_ = 1;
    startScene();
    endMoveScene();
}

bool Main::callSceneInit() {
    if (!initTgScene) return true;
    // Remains true if _init() throws, since the assignment is then never completed. A failed build
    // therefore ends the wait instead of being tried again each frame; a build that returns false
    // is called again on the next one.
    bool built = true;
    try {
        built = initTgScene->_init();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavro: scene build failed, starting it as it is: %s\n", e.what());
    }
    if (built) initTgScene.reset();
    return built;
}

void Main::startScene() {
    if (titleScene_) startTitle();
    if (gameScene_) gameScene_->_start();
    if (gameScene2_) gameScene2_->_start();
}

void Main::startTitle() {
    const DeviceInfo& device = rt_.services().device();
    // An unset pushFlg marks the first title start. The flag is set and flushed on every system,
    // though only iOS registers, so later starts take the other branch.
    if (StoredValues::intOr(mainRecord().get("pushFlg"), 0) == 0) {
        if (contains(device.manufacturer(), "iOS")) {
            // Used up by the next resume that would otherwise start the interstitial, which is
            // skipped that once.
            pushInitFlg_ = true;
            pushIOS = std::make_unique<RvPushIOS>(rt_, push_app_id(), push_client_id(), push_domain(), mainRecord(),
                                                  rt_.applicationDescriptor());
            pushIOS->_regist();
        }
        mainRecord().set("pushFlg", 1);
        mainRecord().flush();
        infoDialogFlg_ += 1;
    } else {
        // The counter is 0 only at the first title start of a run or after a long absence, so
        // returning to the title during play does not bring the full-screen ad again. The branch
        // above raises it without showing one.
        if (infoDialogFlg_ == 0) ad_zengamen()->_start();
        infoDialogFlg_ += 1;
    }
    if (StoredValues::intOr(mainRecord().get("install"), 0) == 0)
        MyDB::_install(rt_.services().http(), domain(), appName, mainRecord(), MyDB::osCode(device));
    infoDialogFlg_ += 1;
    titleScene_->_start();
}

void Main::endMoveScene() {
    if (loadingMC_) loadingMC_->_end();
}

void Main::curtainDone(LoadingMC& curtain) {
    // Only the curtain in place may finish a switch; a call from another one changes nothing.
    if (loadingMC_.get() != &curtain) return;
    root_->removeChild(loadingMC_.get());
    // The curtain is still inside its own last frame script here, so it must outlive this call;
    // play_loop() lets it go later. The move also empties loadingMC_, without which the
    // moveScene() below would see a curtain and queue its request again.
    retiredCurtain_ = std::move(loadingMC_);
    startAd();
    if (queuedSceneNo_ != SCENE_NONE) {
        // Copied and cleared before the call, so the waiting request is carried out once.
        const int next = queuedSceneNo_, kidou = queuedKidou_;
        queuedSceneNo_ = SCENE_NONE;
        queuedKidou_ = 0;
        moveScene(next, kidou);
    }
}

void Main::startAd() {
    if (nowScene_) nowScene_->startAd();
}

void Main::stopAd() {
    if (nowScene_) nowScene_->stopAd();
}

// ---------------------------------------------------------------------------------------------
// Frame loop and touches

void Main::play_loop() {
    retiredCurtain_.reset();
    if (fpsOkFlg_ == 0) return;
    // Idle time is counted in frames, and only while neither the wall nor the full-screen ad is
    // running. At the limit the interstitial is started, provided sinsaCheck() agrees, and
    // houchiFlg_ then blocks further counting until the next touch.
    if (!ad_jisha_wall_check() && !ad_jisha_zengamen_check() && houchiFlg_ == 0) {
        if (houchiFrame_ < HOUCHI_FRAME_MAX) {
            // With an interstitial on show the count stands still, and the music loop is skipped
            // for this frame.
            if (ad_inter_check()) return;
            houchiFrame_ += 1;
        } else if (sinsaCheck()) {
            // The count stays at its limit while the movie holds the menu, so the start is tried
            // again on each following frame.
            if (titleScene_ && titleScene_->movieHoldsMenu()) return;
            houchiFrame_ = 0;
            houchiFlg_ = 1;
            // Sound is paused only when the start reports success, because only
            // call_back_stopInterAd() would restart it.
            if (interAdMC()->_start(1)) soundPause();
        }
    }
    bgmMaster_->play_loop();
}

// A press or a move both ends the idle count and allows a new one after an interstitial.
void Main::_stageMouse() {
    houchiFrame_ = 0;
    houchiFlg_ = 0;
}

void Main::_tapDown(const TouchEvent& e) {
    downX_ = e.stage.x;
    downY_ = e.stage.y;
    downTimer_ = rt_.clock().millis();
}

// A tap is a short, short-distance touch that began on the control now releasing: a release on a
// control that a press's popup brought under the finger is no tap on it.
bool Main::isTap(const TouchEvent& release) {
    if (!release.pressedHere()) return false;
    // Only the press and release points are compared, so a finger that strays and returns still
    // passes. A distance or a time exactly at its limit counts as a tap.
    if (MyUtil::_absXY(Point{downX_, downY_}, release.stage) > TAP_DISTANCE) return false;
    return rt_.clock().millis() - downTimer_ <= TAP_MS;
}

void Main::call_back_stopInterAd(int) {
    soundRestart();
    houchiFrame_ = 0;
    // Left at 1 so that an untouched screen does not run up to another interstitial; the next
    // touch clears it.
    houchiFlg_ = 1;
}

// ---------------------------------------------------------------------------------------------
// Save store

Record& Main::mainRecord() { return store_->mainRecord(); }

void Main::restore(const GameState& s) { state_ = s; }

void Main::createMainData() {
    store_->createMainData(state_);
    // A reset record holds no sound settings: write them back now, so a close before the
    // next suspend keeps them.
    if (bgmMaster_) bgmMaster_->soundSet();
    if (seMaster_) seMaster_->soundSet();
}

void Main::saveSequenceNo() { store_->saveSequenceNo(state_); }

bool Main::savePlayData(int seq) { return store_->savePlayData(state_, seq); }

bool Main::loadPlayData(int seq) { return store_->loadPlayData(state_, seq); }

void Main::setTextSpeed() { store_->setTextSpeed(state_); }

void Main::saveTutoFlg() { store_->saveTutoFlg(state_); }

void Main::saveItemTutoFlg() { store_->saveItemTutoFlg(state_); }

void Main::saveFirstEndPopFlg() { store_->saveFirstEndPopFlg(state_); }

void Main::saveStartPopFlg() { store_->saveStartPopFlg(state_); }

void Main::saveDataReleaseFlg() { store_->saveDataReleaseFlg(state_); }

void Main::saveReviewAnke(int n) {
    // The store writes from state_, so the new value must be there before the call;
    // saveLoadOptionNG() and upReviewFlg() follow the same order.
    state_.reviewAnke = n;
    store_->saveReviewAnke(state_);
}

void Main::saveLoadOptionNG(int flg) {
    state_.loadOptionNGFlg = flg;
    store_->saveLoadOptionNG(state_);
}

bool Main::saveStillClear(int stillNo) { return store_->saveStillClear(state_, stillNo); }

bool Main::saveBadEndClear(int badEndNo) { return store_->saveBadEndClear(state_, badEndNo); }

bool Main::saveEndClear(int endNo) { return store_->saveEndClear(state_, endNo); }

bool Main::saveEndReviewFlg(int endNo) { return store_->saveEndReviewFlg(state_, endNo); }

bool Main::saveSecInFlg(int secNo) { return store_->saveSecInFlg(state_, secNo); }

void Main::createGameData() { store_->createGameData(); }

bool Main::loadSectionData(int secNo) { return store_->loadSectionData(state_, secNo); }

// ---------------------------------------------------------------------------------------------
// New game and data reset

void Main::initGame() {
    // Resets only what belongs to one run through the story. The sequence number, the two modes,
    // the settings and the clear records in state_ keep their values, and nothing is written to
    // the store here.
    flagManager_->delAllObjStat();
    itemManager_->delAllItem();
    state_.chapterNo = 0;
    state_.sectionNo = -1;
    state_.gaugePoint = GAUGE_DEFAULT_ARRAY;
    state_.gaugeAddPoint = {0, 0};
    state_.talkDataArray1.clear();
    state_.talkDataArray2.clear();
    state_.kidokuMemory.assign(CHARA_NUM + 1, 0);
}

void Main::delAllGameData() {
    store_->clearAll();
    resetLiveState();
}

// Everything back to a new game's, but the ending a replay was started from.
void Main::resetLiveState() {
    // Needed besides the restore below, because flags and items live in their own managers and not
    // in the GameState being replaced.
    initGame();
    GameState fresh;
    fresh.playEndNo = state_.playEndNo;
    restore(fresh);
}

// ---------------------------------------------------------------------------------------------
// Suspend and resume

void Main::_onDeactivateHandler() {
    // A second suspend in a row must not get past this point: it would read the frame rate already
    // set to 0 into fps, and the resume would then restore 0.
    if (chudanFlg_ == 1) return;
    chudanFlg_ = 1;
    ad_chudan_all();
    bgmMaster_->soundSet(1);
    seMaster_->soundSet(1);
    bgmMaster_->soundPause();
    seMaster_->soundPause();
    detachLoopListeners();
    Stage& stage = rt_.stage();
    fps = int(stage.frameRate());
    stage.setFrameRate(0);
    // Set before the sync so that it reaches the disk with the rest; _onActivate() measures the
    // absence from it.
    mainRecord().set("lastAppData", rt_.clock().unixSeconds());
    syncStore();  // a suspended game may be ended without another word
}

void Main::_onActivate() {
    // An activation without a suspend before it is ignored, since nothing was halted.
    if (chudanFlg_ == 0) return;
    chudanFlg_ = 0;
    rt_.stage().setFrameRate(fps);
    bgmMaster_->soundSet();
    seMaster_->soundSet();
    bgmMaster_->soundRestart();
    seMaster_->soundRestart();
    attachLoopListeners();
    const int64_t last = int64Or(mainRecord().get("lastAppData"), 0);
    // A time of 0 means none was stored, so no absence is assumed.
    if (last != 0 && rt_.clock().unixSeconds() - last >= LONG_ABSENCE_SEC) {
        // Back to 0 so that the coming title start may show the full-screen ad again.
        infoDialogFlg_ = 0;
        stopOverlays();
        moveScene(SCENE_TITLE, 1);
        return;
    }
    // Under an overlay the banners stay halted; when the full-screen ad or the wall ends, its stop
    // callback wakes them.
    if (!overlayUp()) ad_active_all();
    if (overlayUp()) return;
    if (titleScene_ && titleScene_->movieHoldsMenu()) return;
    if (pushInitFlg_) {
        pushInitFlg_ = false;
        return;
    }
    // Reached only with no overlay up, no movie holding the menu and no push registration just
    // made. Unlike the idle start in play_loop(), the result is not used and the sound plays on.
    interAdMC()->_start(0);
}

void Main::_exitHandler() {
    syncStore();
    rt_.quit();
}

bool Main::overlayUp() const { return ad_jisha_wall_check() || ad_jisha_zengamen_check() || ad_inter_check(); }

// ---------------------------------------------------------------------------------------------
// Ad glue

void Main::ad_chudan_all() {
    for (Ad* ad : {ad_300_250(), ad_450_375(), ad_fotter(), ad_icon_w1(), ad_feed1(), ad_feed2()})
        if (ad) ad->_chudan();
}

void Main::ad_active_all() {
    // Banners must not wake beneath the full-screen ad or the wall, so the call does nothing while
    // either runs. Otherwise it also stops the interstitial, which is why callers that want to
    // keep one test for it first.
    if (ad_jisha_zengamen_check() || ad_jisha_wall_check()) return;
    if (interAdMC()) interAdMC()->_stop();
    for (Ad* ad : {ad_450_375(), ad_300_250(), ad_fotter(), ad_icon_w1(), ad_feed1(), ad_feed2()})
        if (ad) ad->_onActive();
}

void Main::call_zengamen_ok() {
    if (interAdMC()) interAdMC()->_stop();
    ad_chudan_all();
}

void Main::call_zengamen_ng() {
    if (interAdMC()) interAdMC()->_stop();
    ad_active_all();
}

void Main::call_zengamen_stop(int) {
    // An interstitial still on show is left alone, since waking the banners would stop it.
    if (!ad_inter_check()) ad_active_all();
}

void Main::call_appJisha_start() {
    if (interAdMC()) interAdMC()->_stop();
    ad_chudan_all();
}

void Main::call_appJisha_stop(int) {
    if (!ad_inter_check()) ad_active_all();
}

// Each pointer is tested before the flag is read, so a wall that has not been built counts as not
// running; the next two checks work the same way.
bool Main::ad_jisha_wall_check() const {
    return ad_appJisha() && ad_appJisha()->adZengamen && ad_appJisha()->adZengamen->StartFlg == 1;
}

bool Main::ad_jisha_zengamen_check() const {
    return ad_zengamen() && ad_zengamen()->adZengamen && ad_zengamen()->adZengamen->StartFlg == 1;
}

bool Main::ad_inter_check() const { return interAdMC() && interAdMC()->dispFlg == 1; }

int Main::slotOf(const Ad& banner) const {
    if (&banner == ad_icon_w1()) return 1;
    if (&banner == ad_300_250()) return 4;
    if (&banner == ad_450_375()) return 3;
    if (&banner == ad_feed1()) return 5;
    if (&banner == ad_feed2()) return 6;
    // The footer banner has no case of its own and ends up here as 0; slot 2 is never given out.
    return 0;
}

void Main::_ad_disp_ok(Ad& target) { callBackAdOK(slotOf(target)); }

void Main::_ad_disp_ng(Ad& target) { callBackAdNG(slotOf(target)); }

void Main::callBackAdOK(int slot) { setWaku(slot, true); }

void Main::callBackAdNG(int slot) { setWaku(slot, false); }

// The title's screens and those of the game scene in play follow the banner; a replay has none.
void Main::setWaku(int slot, bool visible) {
    if (titleScene_) titleScene_->setWaku(slot, visible);
    if (gameScene_) gameScene_->setWaku(slot, visible);
}

bool Main::sinsaCheck() {
    if (checkOKFlg_ == 1) return true;
    if (ad_fotter() && ad_fotter()->is_conmplete()) {
        // Remembered for the rest of the run: once the footer banner has been complete, its later
        // state no longer matters to the idle interstitial.
        checkOKFlg_ = 1;
        return true;
    }
    return false;
}

void Main::soundPause() {
    bgmMaster_->soundPause();
    seMaster_->soundPause();
}

void Main::soundRestart() {
    seMaster_->soundRestart();
    bgmMaster_->soundRestart();
}

// ---------------------------------------------------------------------------------------------
// Links

void Main::openLink(const std::string& pathAndQuery) {
    // The text is joined straight to the domain, so it must begin with '/' and have its query
    // values escaped already.
    MyUtil::webOpen(rt_.services().browser(), domain() + pathAndQuery);
}

void Main::_review() {
    seMaster_->playSound(SeRegister::SE_CLICK);
    // Marked only when the browser took the address.
    if (MyUtil::webOpen(rt_.services().browser(), domain() + "/api_v1/review.php?app_id=" + std::to_string(appID())))
        upReviewFlg();
}

void Main::upReviewFlg() {
    state_.reviewFlg = 1;
    store_->saveReviewFlg(state_);
}

void Main::_tw(const std::string& msg) {
    openLink("/api_v1/tw_ver2.php?app_id=" + std::to_string(appID()) + "&tw_ins=" + std::to_string(tw_ins) +
             "&in_msg=" + escapeMessage(msg));
}

void Main::_line(const std::string& msg) {
    openLink("/api_v1/line.php?app_id=" + std::to_string(appID()) + "&line_ins=" + std::to_string(line_ins) +
             "&in_msg=" + escapeMessage(msg));
}

// '+' is escaped too: query decoding would read it as a space.
std::string Main::escapeMessage(const std::string& msg) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // Room for the worst case, in which every byte turns into three characters.
    out.reserve(msg.size() * 3);
    // Works byte by byte, so a multi-byte UTF-8 character becomes several escapes. The bytes are
    // read as unsigned because a negative value would give a negative index into the hex table.
    for (unsigned char c : msg) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '*' || c == '_' || c == '-' || c == '.' || c == '/' || c == '@';
        if (keep) {
            out += char(c);
        } else {
            out += '%';
            // The high half of the byte comes first: '+' is 0x2B, so 2 and 11 pick '2' and 'B' and
            // give %2B.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// For the state dump

std::string Main::sceneName() const {
    // At most one slot is filled, so the order of the tests does not matter; before the first
    // switch all are empty and the name is empty too.
    if (titleScene_) return "title";
    if (gameScene_) return "game";
    if (gameScene2_) return "replay";
    return "";
}

// Lists effects only, as music does not pass through the log.
const std::vector<std::string>& Main::soundsStarted() const { return effectLog_->started(); }

}  // namespace tavro
