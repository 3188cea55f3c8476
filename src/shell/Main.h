#pragma once
// The application context: made once when the game starts and alive until it ends. It holds the
// configuration, the visible-area metrics and the shared game state, owns the current scene, the
// loading curtain, the ad objects and the two sound masters, and keeps progress in the save store.
// Scenes, popups and sections get it when they are built and use its fields directly.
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
#include "services/ResultListenerList.h"
#include "shell/SectionClasses.h"
#include "shell/TalkData.h"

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
    static constexpr int SECTION_NUM = 1500;
    static constexpr int CHARA_NO_KANO = 1;
    static constexpr int CHARA_NO_GAL = 2;
    static constexpr std::array<int, 2> GAUGE_DEFAULT_ARRAY = {50, 1};
    static constexpr int GAUGE_MIN = 0;
    static constexpr int GAUGE_MAX = 100;
    static constexpr int SEQUENCE_NUM_MAX = 275;
    static constexpr int STILL_NUM = 19;
    static constexpr int CHARA_NUM = 2;
    static constexpr int BAD_END_NUM = 6;
    static constexpr int END_NUM = 6;
    static constexpr int HOUCHI_FRAME_MAX = 1680;
    static constexpr std::string_view GAME_TITLE = "Tavro";
    static constexpr int TEXT_SPEED_MAX = 2;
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
    Record& mainRecord() override { return *so_main; }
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

    // Save store: fn runs once the save now being gathered has reached the disk, and never when
    // that save fails (the failure notice shows instead).
    void whenSaved(std::function<void()> fn);
    // Save store: the main record.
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
    bool saveSectionData(int secNo);
    bool clearSectionData(int secNo);
    bool loadSectionData(int secNo);
    bool saveGameData(Record* so);
    bool clearGameData(Record* so);
    bool loadGameData(Record* so);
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

    // Configuration sent with the share links.
    int tw_ins = 0;
    int line_ins = 0;

    // Scene bookkeeping.
    std::shared_ptr<Scene> titleScene;
    std::shared_ptr<Scene> gameScene, gameScene2;
    std::shared_ptr<Scene> nowScene, initTgScene;
    std::shared_ptr<LoadingMC> loadingMC;

    std::unique_ptr<BgmMaster> bgmMaster;
    std::unique_ptr<SeMaster> seMaster;
    // Read lazily, on the first question; made by the layer that knows the tables.
    std::shared_ptr<QuestionTable> questionTable;
    FlagManager* flagManager = nullptr;
    ItemManager* itemManager = nullptr;
    Record* so_main = nullptr;
    std::vector<Record*> so_section = std::vector<Record*>(SECTION_NUM, nullptr);
    std::unique_ptr<RvPushIOS> pushIOS;

    // Shared game state.
    int chapterNo = 0;
    int sectionNo = -1;
    int sequenceNo = 0;
    std::vector<int> sequenceArray = std::vector<int>(SEQUENCE_NUM_MAX, -1);
    std::array<int, 2> gaugePoint = GAUGE_DEFAULT_ARRAY;
    std::array<int, 2> gaugeAddPoint = {0, 0};
    int gaugeModeStat = CHARA_NO_KANO;
    int smaphoModeStat = CHARA_NO_KANO;
    std::vector<TalkData> talkDataArray1, talkDataArray2;
    std::vector<int> kidokuMemory = std::vector<int>(CHARA_NUM + 1, 0);
    int textSpeed = 2;
    int loadOptionNGFlg = 0;
    int playEndNo = 0;
    int gameStartFlg = 0;
    int tutoFlg = 0;
    int itemTutoFlg = 0;
    int startPopFlg = 0;
    int dataReleaseFlg = 0;
    int firstEndPopFlg = 0;
    int reviewFlg = 0;
    int reviewAnke = 0;
    std::vector<int> badEndClearFlg = std::vector<int>(BAD_END_NUM, 0);
    std::vector<int> endClearFlg = std::vector<int>(END_NUM, 0);
    std::vector<int> endReviewPopFlg = std::vector<int>(END_NUM, 0);
    std::vector<int> secInFlgArray = std::vector<int>(SECTION_NUM, 0);
    std::vector<int> stillClearFlg = std::vector<int>(STILL_NUM, 0);
    int lastSectionNo = -1;
    int opFlg = 0;

    // Run state, not saved.
    bool pushInitFlg = false;
    int checkOKFlg = 0;
    int infoDialogFlg = 0;
    int fps = FRAME_RATE;
    int nextSceneNo = SCENE_NONE;
    int fpsOkFlg = 0;
    int fpsCnt = 0;
    int64_t fpsCheckTime = 0;
    int houchiFrame = 0;
    int houchiFlg = 0;
    // The last press anywhere, for the tap test.
    double _downX = 0, _downY = 0;
    int64_t downTimer = 0;

private:
    void setUpStage();
    void computeMetrics();
    void buildBanners();
    void buildSound();
    void buildWall();
    int storedTextSpeed() const;
    void resetProgressArrays();
    void loadMainData();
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

    void writeProgressArrays();
    void resetLiveState();
    void resetChats();
    Record* sectionRecord(int secNo) const;
    int lastCompletePosition(int seq) const;
    static void writeChat(Record& so, int n, const std::vector<TalkData>& chat);
    static void readChat(const Record& so, int n, std::vector<TalkData>& chat);

    Runtime& rt_;
    const SectionClasses& sections_;
    Wiring wiring_;
    std::shared_ptr<Clip> root_;
    std::unique_ptr<EffectLog> effectLog_;  // before the effect master, which plays through it
    std::shared_ptr<LoadingMC> retiredCurtain_;  // kept until its last frame script has returned
    std::shared_ptr<SaveNotice> saveNotice_;
    ResultListenerHandle saveListener_;
    std::vector<std::pair<uint64_t, std::function<void()>>> whenSaved_;  // by the ticket waited for
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int queuedSceneNo_ = SCENE_NONE;
    int queuedKidou_ = 0;
    int64_t fpsWaitStart_ = 0;
    uint64_t switchTick_ = 0;
    // Last, so they go first: nothing of Main is called once it is being taken down.
    std::vector<AdListenerHandle> adListeners_;  // the banners' shown / not-shown reports
    FrameListenerHandle fpsListener_, loopListener_;
    TouchListenerHandle tapListener_, pressListener_, moveListener_;
};

}  // namespace tavro
