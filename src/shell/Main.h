#pragma once
// The application context: made once when the game starts and alive until it ends. It holds the
// configuration, the visible-area metrics and the saved game in play, owns the current scene, the
// loading curtain, the ad objects and the two sound masters, and keeps progress in the save store.
// Scenes, popups and sections get it when they are built; they reach the saved game through
// state() and the rest through its operations.
//
// Its root clip lies on the stage; the scenes, the ad overlays and the curtain are its children.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdsContext.h"
#include "common/AdListenerList.h"
#include "display/Clip.h"
#include "display/FrameListenerList.h"
#include "display/TouchListenerList.h"
#include "services/CallbackList.h"
#include "services/ResultListenerList.h"
#include "shell/GameState.h"
#include "shell/SaveStore.h"
#include "shell/SectionClasses.h"

namespace tavro {

class BgmMaster;
class EffectLog;
class FlagManager;
class ItemManager;
class LoadingMC;
class QuestionTable;
class RvPushIOS;
class SaveNotice;
struct SaveResult;
class Scene;
class SeMaster;

class Main : public AdsContext {
public:
    static constexpr int SCENE_NONE = -1;
    static constexpr int SCENE_TITLE = 0;
    static constexpr int SCENE_GAME = 1;
    static constexpr int SCENE_GAME2 = 2;
    static constexpr int stageWidth = 640;
    static constexpr int stageHeight = 960;
    static constexpr int CHAPTER_NUM = 15;
    static constexpr int SECTION_NUM = GameState::SECTION_NUM;
    static constexpr int CHARA_NO_KANO = GameState::CHARA_NO_KANO;
    static constexpr int CHARA_NO_GAL = GameState::CHARA_NO_GAL;
    static constexpr std::array<int, 2> GAUGE_DEFAULT_ARRAY = GameState::GAUGE_DEFAULT_ARRAY;
    static constexpr int GAUGE_MIN = GameState::GAUGE_MIN;
    static constexpr int GAUGE_MAX = GameState::GAUGE_MAX;
    static constexpr int SEQUENCE_NUM_MAX = GameState::SEQUENCE_NUM_MAX;
    static constexpr int STILL_NUM = GameState::STILL_NUM;
    static constexpr int CHARA_NUM = GameState::CHARA_NUM;
    static constexpr int BAD_END_NUM = GameState::BAD_END_NUM;
    static constexpr int END_NUM = GameState::END_NUM;
    static constexpr int HOUCHI_FRAME_MAX = 1680;
    static constexpr std::string_view GAME_TITLE = "Tavro";
    static constexpr int TEXT_SPEED_MAX = GameState::TEXT_SPEED_MAX;
    // Away this long or longer, the game goes back to the title.
    static constexpr int64_t LONG_ABSENCE_SEC = 60 * 15;
    // The start check admits a scene after 5 frames within 250 ms, or anyway after this long.
    static constexpr int64_t FPS_CHECK_MS = 1000 / 4;
    static constexpr int64_t FPS_WAIT_BOUND_MS = 2000;
    static constexpr double TAP_DISTANCE = 30;
    static constexpr int64_t TAP_MS = 500;
    static constexpr double OFF_SCREEN_X = -3000;

    // What the layers above give the context: how the scenes are made (tests put small scenes of
    // their own in), the question tables, and what must know the context while it lives (the
    // classes the library builds, the stills that unlock in its main record).
    struct Wiring {
        std::function<std::shared_ptr<Scene>(Main&)> title;
        std::function<std::shared_ptr<Scene>(Main&)> game;
        std::function<std::shared_ptr<Scene>(Main&)> replay;
        std::function<std::shared_ptr<QuestionTable>(Main&)> questionTable;
        std::function<void(Main&)> attach;  // first thing of the start-up
        std::function<void(const Main&)> detach;  // first thing of the end
    };

    // Runs the whole start-up; the title opens behind the start-up curtain on the first frames.
    Main(Runtime& rt, const SectionClasses& sections, Wiring wiring);
    ~Main() override;
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    Runtime& runtime() override { return rt_; }
    Record& mainRecord() override;
    Container& mainClip() override { return *root_; }

    // Gauges and modes; none of them writes the store.
    void addCharaP(int charaNo, int addPoint);
    void changeGaugeMode(int mode);
    void changeSmaphoMode(int mode);

    // Scene switching and the frame loop.
    void moveScene(int sceneNo, int kidouFlg = 0);
    void toNextScene();
    void curtainDone(LoadingMC& curtain);
    void startAd();
    void stopAd();
    bool isTap(const TouchEvent& release) override;
    void call_back_stopInterAd(int modeNo) override;
    void play_loop();

    // The saved game in play. Whole states come in through restore, as at start-up and at the
    // data reset; the game's screens change single values in place.
    const GameState& state() const { return state_; }
    GameState& state() { return state_; }
    void restore(const GameState& s);
    // The records behind the state.
    SaveStore& saveStore() { return *store_; }
    const SaveStore& saveStore() const { return *store_; }

    // Save store: fn runs once the save now being gathered has reached the disk, and never when
    // that save fails (the failure notice shows instead).
    void whenSaved(std::function<void()> fn);
    // Save store: the main record, from the state in play.
    void createMainData();
    void saveSequenceNo();
    bool savePlayData(int seq);
    bool loadPlayData(int seq);
    void setTextSpeed();
    void saveTutoFlg();
    void saveItemTutoFlg();
    void saveFirstEndPopFlg();
    void saveStartPopFlg();
    void saveDataReleaseFlg();
    void saveReviewAnke(int n);
    void saveLoadOptionNG(int flg);
    bool saveStillClear(int stillNo);
    bool saveBadEndClear(int badEndNo);
    bool saveEndClear(int endNo);
    bool saveEndReviewFlg(int endNo);
    bool saveSecInFlg(int secNo);
    // Save store: the section records.
    void createGameData();
    bool loadSectionData(int secNo);
    // A new game in memory, and the first step of the data reset.
    void initGame();
    void delAllGameData();

    // Life cycle, ad glue and links.
    void _onDeactivateHandler();
    void _onActivate();
    void _exitHandler();
    void ad_chudan_all() override;
    void ad_active_all() override;
    void call_zengamen_ok() override;
    void call_zengamen_ng() override;
    void call_zengamen_stop(int flg) override;
    void call_appJisha_start() override;
    void call_appJisha_stop(int flg) override;
    void _ad_disp_ok(Ad& target) override;
    void _ad_disp_ng(Ad& target) override;
    void callBackAdOK(int slot);
    void callBackAdNG(int slot);
    bool ad_jisha_wall_check() const;
    bool ad_jisha_zengamen_check() const;
    bool ad_inter_check() const;
    bool sinsaCheck() override;
    void soundPause();
    void soundRestart();
    void _review();
    void upReviewFlg();
    void _tw(const std::string& msg);
    void _line(const std::string& msg);
    // Percent escapes of the share texts: letters, digits and * _ - . / @ stay as they are.
    static std::string escapeMessage(const std::string& msg);
    // The page address of a banner: "/ad/tavro/tavro" + suffix, app id, extra keys, version.
    std::string adPageUrl(const std::string& suffix, const std::string& extra) const;

    // The story's section classes by name.
    const SectionClasses& sectionClasses() const { return sections_; }

    // The six banners in the order they are built.
    std::array<Ad*, 6> banners() const;
    // Which scene is up, by name, for the state dump ("title", "game", "replay"; "" before any).
    std::string sceneName() const;
    // The effects started so far, by identifier.
    const std::vector<std::string>& soundsStarted() const;

    // The scenes and the curtain, null when none is up.
    Scene* titleScene() const { return titleScene_.get(); }
    Scene* gameScene() const { return gameScene_.get(); }
    Scene* gameScene2() const { return gameScene2_.get(); }
    Scene* nowScene() const { return nowScene_.get(); }
    LoadingMC* loadingMC() const { return loadingMC_.get(); }
    // The scene the switch under way goes to.
    int nextSceneNo() const { return nextSceneNo_; }

    BgmMaster* bgmMaster() const { return bgmMaster_.get(); }
    SeMaster* seMaster() const { return seMaster_.get(); }
    QuestionTable* questionTable() const { return questionTable_.get(); }
    FlagManager* flagManager() const { return flagManager_; }
    ItemManager* itemManager() const { return itemManager_; }

    // Run state, not saved: push registration asked on this launch, the title's start-ups
    // counted for its dialogs, the start check passed, the idle count and its latch.
    bool pushInitFlg() const { return pushInitFlg_; }
    int infoDialogFlg() const { return infoDialogFlg_; }
    int fpsOkFlg() const { return fpsOkFlg_; }
    int houchiFrame() const { return houchiFrame_; }
    int houchiFlg() const { return houchiFlg_; }
    // The last press anywhere, for the tap test.
    double _downX() const { return downX_; }
    double _downY() const { return downY_; }
    int64_t downTimer() const { return downTimer_; }

private:
    void setUpStage();
    void computeMetrics();
    void buildBanners();
    void buildSound();
    void buildWall();
    void listen();
    void attachLoopListeners();
    void detachLoopListeners();
    void _tapDown(const TouchEvent& e);
    void _stageMouse();

    void sceneDel();
    void buildScene(int sceneNo);
    void checkFps();
    bool callSceneInit();
    void startScene();
    void startTitle();
    void endMoveScene();
    void stopOverlays();
    void setWaku(int slot, bool visible);
    int slotOf(const Ad& banner) const;
    bool overlayUp() const;
    void openLink(const std::string& pathAndQuery);

    void buildSaveNotice();
    void onSaveResult(const SaveResult& result);
    void syncStore();

    void resetLiveState();

    Runtime& rt_;
    const SectionClasses& sections_;
    Wiring wiring_;
    // Configuration sent with the share links.
    int tw_ins = 0;
    int line_ins = 0;

    // Scene bookkeeping.
    std::shared_ptr<Scene> titleScene_;
    std::shared_ptr<Scene> gameScene_, gameScene2_;
    std::shared_ptr<Scene> nowScene_, initTgScene;
    std::shared_ptr<LoadingMC> loadingMC_;
    int nextSceneNo_ = SCENE_NONE;

    std::unique_ptr<BgmMaster> bgmMaster_;
    std::unique_ptr<SeMaster> seMaster_;
    // Made by the layer that knows the tables; they are read on the first question.
    std::shared_ptr<QuestionTable> questionTable_;
    FlagManager* flagManager_ = nullptr;
    ItemManager* itemManager_ = nullptr;
    std::unique_ptr<RvPushIOS> pushIOS;

    bool pushInitFlg_ = false;
    int infoDialogFlg_ = 0;
    int fps = FRAME_RATE;
    int fpsOkFlg_ = 0;
    int fpsCnt = 0;
    int64_t fpsCheckTime = 0;
    int houchiFrame_ = 0;
    int houchiFlg_ = 0;
    double downX_ = 0, downY_ = 0;
    int64_t downTimer_ = 0;
    // 1 once the footer has loaded: from then on the ads count as live (sinsaCheck).
    int checkOKFlg_ = 0;
    GameState state_;
    std::unique_ptr<SaveStore> store_;
    std::shared_ptr<Clip> root_;
    std::unique_ptr<EffectLog> effectLog_;  // before the effect master, which plays through it
    std::shared_ptr<LoadingMC> retiredCurtain_;  // kept until its last frame script has returned
    std::shared_ptr<SaveNotice> saveNotice_;
    ResultListenerHandle saveListener_;
    std::vector<std::pair<uint64_t, std::function<void()>>> whenSaved_;  // by the ticket waited for
    int queuedSceneNo_ = SCENE_NONE;
    int queuedKidou_ = 0;
    int64_t fpsWaitStart_ = 0;
    uint64_t switchTick_ = 0;
    // Last, so they go first: nothing of Main is called once it is being taken down.
    std::vector<AdListenerHandle> adListeners_;  // the banners' shown / not-shown reports
    FrameListenerHandle fpsListener_, loopListener_;
    TouchListenerHandle tapListener_, pressListener_, moveListener_;
    CallbackHandle<> activateListener_, deactivateListener_, exitingListener_;
};

}  // namespace tavro
