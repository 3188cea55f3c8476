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
#include "shell/SeMaster.h"
#include "shell/SeRegister.h"
#include "shell/StoredValues.h"
#include "time/Clock.h"

namespace tavro {

using nlohmann::json;

namespace {

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

int64_t int64Or(const json& v, int64_t fallback) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number()) return int64_t(v.get<double>());
    return fallback;
}

// A stored integer taken only when it is present and at least min; otherwise the field keeps its value.
void takeAtLeast(const Record& so, const char* key, int min, int& field) {
    const json& v = so.get(key);
    if (!v.is_number()) return;
    const int n = StoredValues::intOr(v, min - 1);
    if (n >= min) field = n;
}

void dropAllKeys(Record& so) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : so.data().items()) keys.push_back(key);
    for (const std::string& key : keys) so.remove(key);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Start-up

Main::Main(Runtime& rt, const SectionClasses& sections, Wiring wiring)
    : rt_(rt), sections_(sections), wiring_(std::move(wiring)), root_(std::make_shared<Clip>()) {
    root_->setName("main");
    if (wiring_.attach) wiring_.attach(*this);
    rt_.stage().addChild(root_);
    flagManager = &FlagManager::getInstance();
    itemManager = &ItemManager::getInstance();
    so_main = &rt_.services().store().open(appName);
    // A record never initialised is created anew below: none of what it holds counts, not even
    // for the settings read before that.
    if (StoredValues::intOr(so_main->get("initFlg"), 0) < 1) dropAllKeys(*so_main);
    domain = rt_.services().settings().adHost();
    push_domain = rt_.services().settings().pushHost();

    fps = int(rt_.stage().frameRate());
    setUpStage();
    buildSaveNotice();
    computeMetrics();
    tw_ins = 1;
    line_ins = 1;
    adNG = std::make_unique<AD_NG>(domain, *this);
    buildBanners();
    interAdMC = InterAdMC::create(*this, adPageUrl("_600_500.php", ""));
    ad_zengamen = Zengamen::create(*this, domain, appID, vNo);
    textSpeed = storedTextSpeed();
    buildSound();
    // An ambient audio mode exists only on iOS devices; these systems mix audio anyway.
    buildWall();
    myMovie = std::make_unique<MyMovie>(rt_.services().http());
    resetProgressArrays();
    if (StoredValues::intOr(so_main->get("initFlg"), 0) >= 1) {
        loadMainData();
        itemManager->loadItem(*so_main);
    } else {
        createMainData();
        initGame();
    }
    createGameData();
    if (wiring_.questionTable) questionTable = wiring_.questionTable(*this);
    listen();
    loadPlayData(lastCompletePosition(sequenceNo));
    moveScene(SCENE_TITLE, 1);
}

Main::~Main() {
    *alive_ = false;
    if (wiring_.detach) wiring_.detach(*this);
    rt_.stage().removeChild(root_.get());
    // The effects play through the log: they go first.
    seMaster.reset();
    bgmMaster.reset();
}

void Main::setUpStage() {
    // Drawing quality and show-all scaling are the backend's; the device stays awake.
    Lifecycle& life = rt_.services().lifecycle();
    life.setKeepAwake(true);
    std::weak_ptr<bool> alive = alive_;
    life.addActivateListener([this, alive] {
        if (alive.lock() && *alive.lock()) _onActivate();
    });
    life.addDeactivateListener([this, alive] {
        if (alive.lock() && *alive.lock()) _onDeactivateHandler();
    });
    life.addExitingListener([this, alive] {
        if (alive.lock() && *alive.lock()) _exitHandler();
    });
}

void Main::buildSaveNotice() {
    saveNotice_ = rt_.assets().make<SaveNotice>("SaveNotice");
    saveNotice_->setName("saveNotice");
    root_->addChild(saveNotice_);
    saveListener_ = rt_.services().store().addResultListener([this](const SaveResult& r) { onSaveResult(r); });
}

void Main::whenSaved(std::function<void()> fn) {
    whenSaved_.emplace_back(rt_.services().store().gatheringTicket(), std::move(fn));
}

// Saves are told in order; a landed one carries every earlier one that failed.
void Main::onSaveResult(const SaveResult& result) {
    if (!result.landed) {
        root_->moveToTop(saveNotice_.get());
        saveNotice_->show();
    }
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

void Main::computeMetrics() {
    const DeviceInfo& device = rt_.services().device();
    const int64_t w = device.screenWidth(), h = device.screenHeight();
    displayWidth = stageWidth;
    displayHeight = stageHeight;
    // Exact integer comparison of h / w against 960 / 640.
    if (w > 0 && h > 0 && h * stageWidth != w * stageHeight) {
        if (h * stageWidth < w * stageHeight) displayWidth = int(w * stageHeight / h);
        else displayHeight = int(h * stageWidth / w);
    }
    // On desktop systems the visible area is the stage.
    if (contains(device.osName(), "Windows") || contains(device.osName(), "Linux")) {
        displayWidth = stageWidth;
        displayHeight = stageHeight;
    }
    stdX = (stageWidth - displayWidth) / 2;  // C++ division truncates toward zero
    stdY = (stageHeight - displayHeight) / 2;
}

std::string Main::adPageUrl(const std::string& suffix, const std::string& extra) const {
    return domain + "/ad/" + appName + "/" + appName + suffix + "?app_id=" + std::to_string(appID) + extra +
           "&v_no=" + vNo;
}

void Main::buildBanners() {
    constexpr int reload = 60;
    ad_icon_w1 = std::make_unique<Ad>(*this, adPageUrl("_300_180.php", "&width=150&textcolor=FFFFFF"), reload);
    ad_fotter = std::make_unique<Ad>(*this, adPageUrl("_fotter.php", ""), reload);
    ad_fotter->_setDisplayFotter();
    ad_450_375 = std::make_unique<Ad>(*this, adPageUrl("_600_500.php", "&width=450"), reload);
    ad_300_250 = std::make_unique<Ad>(*this, adPageUrl("_600_500.php", "&width=300"), reload);
    ad_feed1 = std::make_unique<Ad>(
        *this, adPageUrl("_feed.php", "&icon_width=100&all_width=465&bgcolor=FFFFFF&textcolor=000000"), reload);
    ad_feed2 = std::make_unique<Ad>(
        *this, adPageUrl("_feed.php", "&icon_width=120&all_width=500&bgcolor=000000&textcolor=71F0CF"), reload);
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
    return {ad_icon_w1.get(), ad_fotter.get(), ad_450_375.get(), ad_300_250.get(), ad_feed1.get(), ad_feed2.get()};
}

void Main::buildSound() {
    effectLog_ = std::make_unique<EffectLog>(rt_.audio());
    bgmMaster = std::make_unique<BgmMaster>(this, *so_main, rt_.audio(), rt_.assets());
    seMaster = std::make_unique<SeMaster>(this, *so_main, *effectLog_, rt_.assets());
    SeRegister::regist(*seMaster, SeRegister::GROUP_MAIN);
    for (auto& [id, se] : seMaster->seList) effectLog_->name(se->sound, id);
}

void Main::buildWall() {
    AssetLibrary& lib = rt_.assets();
    ad_appJisha = Appjisha::create(*this, domain, appID, vNo, 1, lib.create("JishaH"), lib.create("JishaC"),
                                   lib.create("JishaM"));
}

int Main::storedTextSpeed() const {
    const int stored = StoredValues::intOr(so_main->get("textSpeed"), 0);
    return stored > 0 ? std::min(stored, TEXT_SPEED_MAX) : 2;
}

void Main::resetProgressArrays() {
    std::fill(sequenceArray.begin(), sequenceArray.end(), -1);
    for (auto* flags : {&badEndClearFlg, &endClearFlg, &secInFlgArray, &stillClearFlg, &endReviewPopFlg})
        std::fill(flags->begin(), flags->end(), 0);
}

// The start-up load: each key is taken only when present and within its bound, and arrays are
// brought to their lengths, so a damaged record cannot index past the live state.
void Main::loadMainData() {
    const Record& so = *so_main;
    takeAtLeast(so, "opFlg", 1, opFlg);
    takeAtLeast(so, "textSpeed", 0, textSpeed);
    textSpeed = std::min(textSpeed, TEXT_SPEED_MAX);
    takeAtLeast(so, "gameStartFlg", 1, gameStartFlg);
    takeAtLeast(so, "tutoFlg", 0, tutoFlg);
    takeAtLeast(so, "itemTutoFlg", 0, itemTutoFlg);
    takeAtLeast(so, "dataReleaseFlg", 1, dataReleaseFlg);
    takeAtLeast(so, "firstEndPopFlg", 1, firstEndPopFlg);
    takeAtLeast(so, "startPopFlg", 1, startPopFlg);
    takeAtLeast(so, "reviewFlg", 1, reviewFlg);
    takeAtLeast(so, "reviewAnke", 1, reviewAnke);
    takeAtLeast(so, "lastSectionNo", 0, lastSectionNo);
    int seq = sequenceNo;
    takeAtLeast(so, "sequenceNo", 1, seq);
    if (seq < SEQUENCE_NUM_MAX) sequenceNo = seq;
    sequenceArray = StoredValues::ints(so.get("sequenceArray"), SEQUENCE_NUM_MAX, -1);
    stillClearFlg = StoredValues::ints(so.get("stillClearFlg"), STILL_NUM, 0);
    badEndClearFlg = StoredValues::ints(so.get("badEndClearFlg"), BAD_END_NUM, 0);
    endClearFlg = StoredValues::ints(so.get("endClearFlg"), END_NUM, 0);
    endReviewPopFlg = StoredValues::ints(so.get("endReviewPopFlg"), END_NUM, 0);
    secInFlgArray = StoredValues::ints(so.get("secInFlgArray"), SECTION_NUM, 0);
    loadOptionNGFlg = StoredValues::intOr(so.get("loadOptionNGFlg"), 0);
}

void Main::listen() {
    Stage& stage = rt_.stage();
    tapListener_ = stage.addTouchListener(TouchType::Press, [this](TouchEvent& e) { _tapDown(e); });
    attachLoopListeners();
}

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
    if (charaNo != CHARA_NO_KANO && charaNo != CHARA_NO_GAL) return;
    int& gauge = gaugePoint[size_t(charaNo - 1)];
    gauge = std::clamp(gauge + addPoint, GAUGE_MIN, GAUGE_MAX);
}

void Main::changeGaugeMode(int mode) { gaugeModeStat = std::clamp(mode, CHARA_NO_KANO, CHARA_NO_GAL); }

void Main::changeSmaphoMode(int mode) { smaphoModeStat = std::clamp(mode, CHARA_NO_KANO, CHARA_NO_GAL); }

// ---------------------------------------------------------------------------------------------
// Scene switching

// One switch at a time: while the curtain closes a request only changes the scene to come;
// once the switch is under way the latest request waits for the curtain to open.
void Main::moveScene(int sceneNo, int kidouFlg) {
    if (sceneNo < SCENE_TITLE || sceneNo > SCENE_GAME2) return;
    if (loadingMC) {
        if (!loadingMC->switched) {
            nextSceneNo = sceneNo;
        } else {
            queuedSceneNo_ = sceneNo;
            queuedKidou_ = kidouFlg;
        }
        return;
    }
    nextSceneNo = sceneNo;
    loadingMC = rt_.assets().make<LoadingMC>("LoadingMC", *this, kidouFlg);
    loadingMC->setName("loadingMC");
    root_->addChild(loadingMC);
    loadingMC->_start();
}

void Main::toNextScene() {
    Stage& stage = rt_.stage();
    stage.setFrameRate(FRAME_RATE);
    fps = int(stage.frameRate());
    syncStore();
    sceneDel();
    buildScene(nextSceneNo);
    if (loadingMC) root_->moveToTop(loadingMC.get());
    fpsCheckTime = rt_.clock().millis();
    fpsWaitStart_ = fpsCheckTime;
    fpsCnt = 0;
    switchTick_ = stage.tickCount();
    if (!fpsListener_) fpsListener_ = stage.addFrameListener([this] { checkFps(); });
}

void Main::sceneDel() {
    auto drop = [this](auto& slot) {
        if (!slot) return;
        root_->removeChild(slot.get());
        slot->_remove();
        slot.reset();
    };
    drop(titleScene);
    drop(gameScene);
    drop(gameScene2);
    stopOverlays();
}

// The full-screen ad and the wall go without a report to the context.
void Main::stopOverlays() {
    if (ad_jisha_zengamen_check()) {
        ad_zengamen->adZengamen->_stop();
        ad_zengamen->setX(OFF_SCREEN_X);
    }
    if (ad_jisha_wall_check()) {
        ad_appJisha->adZengamen->_stop();
        ad_appJisha->setX(OFF_SCREEN_X);
    }
}

void Main::buildScene(int sceneNo) {
    std::shared_ptr<Scene> scene;
    if (sceneNo == SCENE_TITLE) {
        titleScene = wiring_.title(*this);
        titleScene->setName("titleScene");
        scene = titleScene;
    } else if (sceneNo == SCENE_GAME) {
        if (StoredValues::intOr(so_main->get("gameStartFlg"), 0) == 0 && gameStartFlg == 1) {
            so_main->set("gameStartFlg", 1);
            so_main->flush();
        }
        gameScene = wiring_.game(*this);
        gameScene->setName("gameScene");
        scene = gameScene;
    } else {
        gameScene2 = wiring_.replay(*this);
        gameScene2->setName("gameScene2");
        scene = gameScene2;
    }
    root_->addChild(scene);
    initTgScene = scene;
    nowScene = scene;
}

void Main::checkFps() {
    // The curtain's frame script runs before this tick's listeners: counting starts next frame.
    if (rt_.stage().tickCount() == switchTick_) return;
    fpsCnt += 1;
    const bool built = callSceneInit();
    const int64_t now = rt_.clock().millis();
    bool go = false;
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
    fpsListener_.reset();
    fpsOkFlg = 1;
    startScene();
    endMoveScene();
}

bool Main::callSceneInit() {
    if (!initTgScene) return true;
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
    if (titleScene) startTitle();
    if (gameScene) gameScene->_start();
    if (gameScene2) gameScene2->_start();
}

void Main::startTitle() {
    const DeviceInfo& device = rt_.services().device();
    if (StoredValues::intOr(so_main->get("pushFlg"), 0) == 0) {
        if (contains(device.manufacturer(), "iOS")) {
            pushInitFlg = true;
            pushIOS = std::make_unique<RvPushIOS>(rt_, push_app_id, push_client_id, push_domain, *so_main,
                                                  rt_.applicationDescriptor());
            pushIOS->_regist();
        }
        so_main->set("pushFlg", 1);
        so_main->flush();
        infoDialogFlg += 1;
    } else {
        if (infoDialogFlg == 0) ad_zengamen->_start();
        infoDialogFlg += 1;
    }
    if (StoredValues::intOr(so_main->get("install"), 0) == 0)
        MyDB::_install(rt_.services().http(), domain, appName, *so_main, MyDB::osCode(device));
    infoDialogFlg += 1;
    titleScene->_start();
}

void Main::endMoveScene() {
    if (loadingMC) loadingMC->_end();
}

void Main::curtainDone(LoadingMC& curtain) {
    if (loadingMC.get() != &curtain) return;
    root_->removeChild(loadingMC.get());
    retiredCurtain_ = std::move(loadingMC);
    startAd();
    if (queuedSceneNo_ != SCENE_NONE) {
        const int next = queuedSceneNo_, kidou = queuedKidou_;
        queuedSceneNo_ = SCENE_NONE;
        queuedKidou_ = 0;
        moveScene(next, kidou);
    }
}

void Main::startAd() {
    if (nowScene) nowScene->startAd();
}

void Main::stopAd() {
    if (nowScene) nowScene->stopAd();
}

// ---------------------------------------------------------------------------------------------
// Frame loop and touches

void Main::play_loop() {
    retiredCurtain_.reset();
    if (fpsOkFlg == 0) return;
    if (!ad_jisha_wall_check() && !ad_jisha_zengamen_check() && houchiFlg == 0) {
        if (houchiFrame < HOUCHI_FRAME_MAX) {
            if (ad_inter_check()) return;
            houchiFrame += 1;
        } else if (sinsaCheck()) {
            if (titleScene && titleScene->movieHoldsMenu()) return;
            houchiFrame = 0;
            houchiFlg = 1;
            if (interAdMC->_start(1)) soundPause();
        }
    }
    bgmMaster->play_loop();
}

void Main::_stageMouse() {
    houchiFrame = 0;
    houchiFlg = 0;
}

void Main::_tapDown(const TouchEvent& e) {
    _downX = e.stage.x;
    _downY = e.stage.y;
    downTimer = rt_.clock().millis();
}

// A tap is a short, short-distance touch that began on the control now releasing: a release on a
// control that a press's popup brought under the finger is no tap on it.
bool Main::isTap(const TouchEvent& release) {
    if (!release.pressedHere()) return false;
    if (MyUtil::_absXY(Point{_downX, _downY}, release.stage) > TAP_DISTANCE) return false;
    return rt_.clock().millis() - downTimer <= TAP_MS;
}

void Main::call_back_stopInterAd(int) {
    soundRestart();
    houchiFrame = 0;
    houchiFlg = 1;
}

// ---------------------------------------------------------------------------------------------
// Save store: the main record

void Main::writeProgressArrays() {
    Record& so = *so_main;
    so.set("sequenceArray", sequenceArray);
    so.set("stillClearFlg", stillClearFlg);
    so.set("badEndClearFlg", badEndClearFlg);
    so.set("endClearFlg", endClearFlg);
    so.set("endReviewPopFlg", endReviewPopFlg);
    so.set("secInFlgArray", secInFlgArray);
}

void Main::createMainData() {
    so_main = &rt_.services().store().open(appName);
    Record& so = *so_main;
    dropAllKeys(so);  // created anew: only the keys a new record holds
    so.set("initFlg", 1);
    so.set("opFlg", opFlg);
    so.set("gameStartFlg", gameStartFlg);
    so.set("lastSectionNo", lastSectionNo);
    so.set("sequenceNo", sequenceNo);
    writeProgressArrays();
    itemManager->initSoData(so);
    so.flush();
    // A reset record holds no sound settings: write them back now, so a close before the
    // next suspend keeps them.
    if (bgmMaster) bgmMaster->soundSet();
    if (seMaster) seMaster->soundSet();
}

void Main::saveSequenceNo() {
    so_main->set("sequenceNo", sequenceNo);
    so_main->flush();
}

bool Main::savePlayData(int seq) {
    if (seq < 0 || seq >= SEQUENCE_NUM_MAX) return false;
    sequenceArray[size_t(seq)] = sectionNo;
    so_main->set("sequenceArray", sequenceArray);
    so_main->flush();
    return saveSectionData(sectionNo);
}

bool Main::loadPlayData(int seq) {
    if (seq < 0 || seq >= SEQUENCE_NUM_MAX) return false;
    sequenceNo = seq;
    return loadSectionData(sequenceArray[size_t(seq)]);
}

// A stored position whose snapshot is missing, damaged (set aside, so empty) or unfinished (no
// initFlg) cannot be resumed: the start-up takes the last complete position before it, rather
// than the prologue. (Within a run, an empty position is the live state's own: left alone.)
int Main::lastCompletePosition(int seq) const {
    if (seq < 0 || seq >= SEQUENCE_NUM_MAX) return seq;
    auto complete = [this](int s) {
        const Record* so = sectionRecord(sequenceArray[size_t(s)]);
        return so && StoredValues::intOr(so->get("initFlg"), 0) >= 1;
    };
    if (complete(seq)) return seq;
    for (int s = seq - 1; s >= 0; --s) {
        if (!complete(s)) continue;
        std::fprintf(stderr, "tavro: the saved position %d (section %d) has no complete snapshot; going on from "
                     "position %d (section %d)\n", seq, sequenceArray[size_t(seq)], s, sequenceArray[size_t(s)]);
        return s;
    }
    return seq;
}

void Main::setTextSpeed() {
    so_main->set("textSpeed", textSpeed);
    so_main->flush();
}

void Main::saveTutoFlg() {
    so_main->set("tutoFlg", tutoFlg);
    so_main->flush();
}

void Main::saveItemTutoFlg() {
    so_main->set("itemTutoFlg", itemTutoFlg);
    so_main->flush();
}

void Main::saveFirstEndPopFlg() {
    so_main->set("firstEndPopFlg", firstEndPopFlg);
    so_main->flush();
}

void Main::saveStartPopFlg() {
    so_main->set("startPopFlg", startPopFlg);
    so_main->flush();
}

void Main::saveDataReleaseFlg() {
    so_main->set("dataReleaseFlg", dataReleaseFlg);
    so_main->flush();
}

void Main::saveReviewAnke(int n) {
    reviewAnke = n;
    so_main->set("reviewAnke", reviewAnke);
    so_main->flush();
}

void Main::saveLoadOptionNG(int flg) {
    loadOptionNGFlg = flg;
    so_main->set("loadOptionNGFlg", loadOptionNGFlg);
    so_main->flush();
}

namespace {

// Sets flag n once; the record gets the whole array (the same as the one entry when well formed).
bool setOnce(Record& so, const char* key, std::vector<int>& flags, int n) {
    if (n < 0 || n >= int(flags.size()) || flags[size_t(n)] == 1) return false;
    flags[size_t(n)] = 1;
    so.set(key, flags);
    so.flush();
    return true;
}

}  // namespace

bool Main::saveStillClear(int stillNo) { return setOnce(*so_main, "stillClearFlg", stillClearFlg, stillNo); }

bool Main::saveBadEndClear(int badEndNo) { return setOnce(*so_main, "badEndClearFlg", badEndClearFlg, badEndNo); }

bool Main::saveEndClear(int endNo) { return setOnce(*so_main, "endClearFlg", endClearFlg, endNo); }

bool Main::saveEndReviewFlg(int endNo) { return setOnce(*so_main, "endReviewPopFlg", endReviewPopFlg, endNo); }

bool Main::saveSecInFlg(int secNo) {
    if (secNo < 0 || secNo >= SECTION_NUM) return false;
    secInFlgArray[size_t(secNo)] = 1;
    so_main->set("secInFlgArray", secInFlgArray);
    so_main->flush();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Save store: the section records

void Main::createGameData() {
    so_section.assign(SECTION_NUM, nullptr);
    RecordStore& store = rt_.services().store();
    for (int n = 0; n < SECTION_NUM; ++n)
        if (sections_.has(sectionClassName(n))) so_section[size_t(n)] = &store.open(appName + "sec" + std::to_string(n));
}

Record* Main::sectionRecord(int secNo) const {
    if (secNo < 0 || secNo >= SECTION_NUM) return nullptr;
    return so_section[size_t(secNo)];
}

bool Main::saveSectionData(int secNo) {
    Record* so = sectionRecord(secNo);
    return so && saveGameData(so);
}

bool Main::clearSectionData(int secNo) {
    Record* so = sectionRecord(secNo);
    return so && clearGameData(so);
}

bool Main::loadSectionData(int secNo) {
    Record* so = sectionRecord(secNo);
    if (!so) return false;
    if (StoredValues::intOr(so->get("initFlg"), 0) < 1) {
        clearSectionData(secNo);
        saveSectionData(secNo);
    }
    loadGameData(so);
    return true;
}

void Main::writeChat(Record& so, int n, const std::vector<TalkData>& chat) {
    json msgs = json::array(), senders = json::array(), seen = json::array();
    for (const TalkData& t : chat) {
        msgs.push_back(t.msg);
        senders.push_back(t.charaNo);
        seen.push_back(t.kidokuFlg);
    }
    const std::string num = std::to_string(n);
    so.set("td_MsgArray" + num, std::move(msgs));
    so.set("td_ChNoArray" + num, std::move(senders));
    so.set("td_kidokuFlgArray" + num, std::move(seen));
}

// A damaged record may hold arrays of different lengths: the chat takes as many messages as
// all three hold.
void Main::readChat(const Record& so, int n, std::vector<TalkData>& chat) {
    const std::string num = std::to_string(n);
    if (!so.has("td_MsgArray" + num)) return;
    const auto msgs = StoredValues::strings(so.get("td_MsgArray" + num));
    const auto senders = StoredValues::ints(so.get("td_ChNoArray" + num));
    const auto seen = StoredValues::ints(so.get("td_kidokuFlgArray" + num));
    const size_t count = std::min({msgs.size(), senders.size(), seen.size()});
    chat.clear();
    for (size_t i = 0; i < count; ++i) chat.push_back(TalkData{senders[i], msgs[i], seen[i]});
}

bool Main::saveGameData(Record* so) {
    if (!so) return false;
    so->set("chapterNo", chapterNo);
    so->set("sectionNo", sectionNo);
    so->set("gaugePoint", gaugePoint);
    so->set("gaugeAddPoint", gaugeAddPoint);
    writeChat(*so, 1, talkDataArray1);
    writeChat(*so, 2, talkDataArray2);
    so->set("kidokuMemory", kidokuMemory);
    so->set("smaphoModeStat", smaphoModeStat);
    so->set("gaugeModeStat", gaugeModeStat);
    flagManager->saveFlag(*so);
    so->set("initFlg", 1);
    so->flush();
    return true;
}

bool Main::clearGameData(Record* so) {
    if (!so) return false;
    so->clear();
    chapterNo = 0;
    sectionNo = -1;
    so->set("chapterNo", chapterNo);
    so->set("sectionNo", sectionNo);
    so->set("modeFlg", 0);
    so->set("exp", 0);
    so->set("gaugePoint", GAUGE_DEFAULT_ARRAY);
    so->set("gaugeAddPoint", std::array<int, 2>{0, 0});
    so->set("td_MsgArray", json::array({"", json::array(), json::array()}));
    so->set("td_ChNoArray", json::array({json::array(), json::array(), json::array()}));
    so->set("td_kidokuFlgArray", json::array({json::array(), json::array(), json::array()}));
    so->set("kidokuMemory", json::array());
    gaugeModeStat = CHARA_NO_KANO;
    smaphoModeStat = CHARA_NO_KANO;
    so->set("gaugeModeStat", gaugeModeStat);
    so->set("smaphoModeStat", smaphoModeStat);
    flagManager->initSoData(*so);
    so->set("initFlg", 1);
    so->flush();
    return true;
}

bool Main::loadGameData(Record* so) {
    if (!so) return false;
    if (StoredValues::intOr(so->get("initFlg"), 0) <= 0) clearGameData(so);
    takeAtLeast(*so, "chapterNo", 0, chapterNo);
    takeAtLeast(*so, "sectionNo", -1, sectionNo);
    sectionNo = std::min(sectionNo, SECTION_NUM - 1);
    // A gauge holds 0 to 100 and a forecast can move it at most end to end; a damaged record's
    // values beyond that would overflow when the points are added.
    const auto gauges = StoredValues::ints(so->get("gaugePoint"), 2, 0);
    const auto adds = StoredValues::ints(so->get("gaugeAddPoint"), 2, 0);
    constexpr int span = GAUGE_MAX - GAUGE_MIN;
    for (size_t i = 0; i < gaugePoint.size(); ++i) {
        gaugePoint[i] = std::clamp(gauges[i], GAUGE_MIN, GAUGE_MAX);
        gaugeAddPoint[i] = std::clamp(adds[i], -span, span);
    }
    takeAtLeast(*so, "smaphoModeStat", 0, smaphoModeStat);
    takeAtLeast(*so, "gaugeModeStat", 0, gaugeModeStat);
    readChat(*so, 1, talkDataArray1);
    readChat(*so, 2, talkDataArray2);
    kidokuMemory = StoredValues::ints(so->get("kidokuMemory"), CHARA_NUM + 1, 0);
    flagManager->loadFlag(*so);
    return true;
}

// ---------------------------------------------------------------------------------------------
// New game and data reset

void Main::resetChats() {
    talkDataArray1.clear();
    talkDataArray2.clear();
    kidokuMemory.assign(CHARA_NUM + 1, 0);
}

void Main::initGame() {
    chapterNo = 0;
    sectionNo = -1;
    flagManager->delAllObjStat();
    itemManager->delAllItem();
    gaugePoint = GAUGE_DEFAULT_ARRAY;
    gaugeAddPoint = {0, 0};
    resetChats();
}

void Main::delAllGameData() {
    so_main->clear();
    for (Record* so : so_section)
        if (so) so->clear();
    resetLiveState();
}

void Main::resetLiveState() {
    initGame();
    lastSectionNo = -1;
    textSpeed = 2;
    sequenceNo = 0;
    resetProgressArrays();
    opFlg = gameStartFlg = tutoFlg = itemTutoFlg = dataReleaseFlg = 0;
    firstEndPopFlg = startPopFlg = reviewFlg = reviewAnke = 0;
    gaugeModeStat = smaphoModeStat = CHARA_NO_KANO;
    loadOptionNGFlg = 0;
}

// ---------------------------------------------------------------------------------------------
// Suspend and resume

void Main::_onDeactivateHandler() {
    if (chudanFlg == 1) return;
    chudanFlg = 1;
    ad_chudan_all();
    bgmMaster->soundSet(1);
    seMaster->soundSet(1);
    bgmMaster->soundPause();
    seMaster->soundPause();
    detachLoopListeners();
    Stage& stage = rt_.stage();
    fps = int(stage.frameRate());
    stage.setFrameRate(0);
    so_main->set("lastAppData", rt_.clock().unixSeconds());
    syncStore();  // a suspended game may be ended without another word
}

void Main::_onActivate() {
    if (chudanFlg == 0) return;
    chudanFlg = 0;
    rt_.stage().setFrameRate(fps);
    bgmMaster->soundSet();
    seMaster->soundSet();
    bgmMaster->soundRestart();
    seMaster->soundRestart();
    attachLoopListeners();
    const int64_t last = int64Or(so_main->get("lastAppData"), 0);
    if (last != 0 && rt_.clock().unixSeconds() - last >= LONG_ABSENCE_SEC) {
        infoDialogFlg = 0;
        stopOverlays();
        moveScene(SCENE_TITLE, 1);
        return;
    }
    if (!overlayUp()) ad_active_all();
    if (overlayUp()) return;
    if (titleScene && titleScene->movieHoldsMenu()) return;
    if (pushInitFlg) {
        pushInitFlg = false;
        return;
    }
    interAdMC->_start(0);
}

void Main::_exitHandler() {
    syncStore();
    rt_.quit();
}

bool Main::overlayUp() const { return ad_jisha_wall_check() || ad_jisha_zengamen_check() || ad_inter_check(); }

// ---------------------------------------------------------------------------------------------
// Ad glue

void Main::ad_chudan_all() {
    for (Ad* ad : {ad_300_250.get(), ad_450_375.get(), ad_fotter.get(), ad_icon_w1.get(), ad_feed1.get(),
                   ad_feed2.get()})
        if (ad) ad->_chudan();
}

void Main::ad_active_all() {
    if (ad_jisha_zengamen_check() || ad_jisha_wall_check()) return;
    if (interAdMC) interAdMC->_stop();
    for (Ad* ad : {ad_450_375.get(), ad_300_250.get(), ad_fotter.get(), ad_icon_w1.get(), ad_feed1.get(),
                   ad_feed2.get()})
        if (ad) ad->_onActive();
}

void Main::call_zengamen_ok() {
    if (interAdMC) interAdMC->_stop();
    ad_chudan_all();
}

void Main::call_zengamen_ng() {
    if (interAdMC) interAdMC->_stop();
    ad_active_all();
}

void Main::call_zengamen_stop(int) {
    if (!ad_inter_check()) ad_active_all();
}

void Main::call_appJisha_start() {
    if (interAdMC) interAdMC->_stop();
    ad_chudan_all();
}

void Main::call_appJisha_stop(int) {
    if (!ad_inter_check()) ad_active_all();
}

bool Main::ad_jisha_wall_check() const {
    return ad_appJisha && ad_appJisha->adZengamen && ad_appJisha->adZengamen->StartFlg == 1;
}

bool Main::ad_jisha_zengamen_check() const {
    return ad_zengamen && ad_zengamen->adZengamen && ad_zengamen->adZengamen->StartFlg == 1;
}

bool Main::ad_inter_check() const { return interAdMC && interAdMC->dispFlg == 1; }

int Main::slotOf(const Ad& banner) const {
    if (&banner == ad_icon_w1.get()) return 1;
    if (&banner == ad_300_250.get()) return 4;
    if (&banner == ad_450_375.get()) return 3;
    if (&banner == ad_feed1.get()) return 5;
    if (&banner == ad_feed2.get()) return 6;
    return 0;
}

void Main::_ad_disp_ok(Ad& target) { callBackAdOK(slotOf(target)); }

void Main::_ad_disp_ng(Ad& target) { callBackAdNG(slotOf(target)); }

void Main::callBackAdOK(int slot) { setWaku(slot, true); }

void Main::callBackAdNG(int slot) { setWaku(slot, false); }

// The title's screens and those of the game scene in play follow the banner; a replay has none.
void Main::setWaku(int slot, bool visible) {
    if (titleScene) titleScene->setWaku(slot, visible);
    if (gameScene) gameScene->setWaku(slot, visible);
}

bool Main::sinsaCheck() {
    if (checkOKFlg == 1) return true;
    if (ad_fotter && ad_fotter->is_conmplete()) {
        checkOKFlg = 1;
        return true;
    }
    return false;
}

void Main::soundPause() {
    bgmMaster->soundPause();
    seMaster->soundPause();
}

void Main::soundRestart() {
    seMaster->soundRestart();
    bgmMaster->soundRestart();
}

// ---------------------------------------------------------------------------------------------
// Links

void Main::openLink(const std::string& pathAndQuery) {
    MyUtil::webOpen(rt_.services().browser(), domain + pathAndQuery);
}

void Main::_review() {
    seMaster->playSound(SeRegister::SE_CLICK);
    // Marked only when the browser took the address.
    if (MyUtil::webOpen(rt_.services().browser(), domain + "/api_v1/review.php?app_id=" + std::to_string(appID)))
        upReviewFlg();
}

void Main::upReviewFlg() {
    reviewFlg = 1;
    so_main->set("reviewFlg", reviewFlg);
    so_main->flush();
}

void Main::_tw(const std::string& msg) {
    openLink("/api_v1/tw_ver2.php?app_id=" + std::to_string(appID) + "&tw_ins=" + std::to_string(tw_ins) +
             "&in_msg=" + escapeMessage(msg));
}

void Main::_line(const std::string& msg) {
    openLink("/api_v1/line.php?app_id=" + std::to_string(appID) + "&line_ins=" + std::to_string(line_ins) +
             "&in_msg=" + escapeMessage(msg));
}

// '+' is escaped too: query decoding would read it as a space.
std::string Main::escapeMessage(const std::string& msg) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(msg.size() * 3);
    for (unsigned char c : msg) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '*' || c == '_' || c == '-' || c == '.' || c == '/' || c == '@';
        if (keep) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// For the state dump

std::string Main::sceneName() const {
    if (titleScene) return "title";
    if (gameScene) return "game";
    if (gameScene2) return "replay";
    return "";
}

const std::vector<std::string>& Main::soundsStarted() const { return effectLog_->started(); }

}  // namespace tavro
