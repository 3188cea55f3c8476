#pragma once
// The game scene, in normal play or replaying an ending: the one screen on which the story is
// played. Built behind the closed curtain in four stages (one a frame), it starts play when the
// context says so. It owns the current story section and every in-game popup; the displays
// (dialogue board, info bar, interrogation gauge, item and map buttons, phone, black fade, save
// mark) are children of its library clip, found by name.
//
// toNext is the only page advance of the game: presses, timed pauses, the fade and the popups'
// answers all end in it. One call advances one step: the section's next page, the next
// section, or on a last page without a successor the ending, the bad end or the chapter end.
//
// The context reads the screens below by name to switch their reserved ad frames ("waku" +
// slot); a popup built on first use is empty until then.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/TouchEvent.h"
#include "display/FrameListenerList.h"
#include "display/TouchListeners.h"
#include "engine/Countdown.h"
#include "engine/GameHost.h"
#include "engine/MainPlayRecord.h"
#include "engine/StoryFlow.h"
#include "shell/Scene.h"

namespace tavro {

class ATClearPop;
class ATFailPop;
class ATGauge;
class ATStartPop;
class ATTimeoutPop;
class BgmMaster;
class BlackFade;
class ContinuePop;
class DayStartPop;
class EndingPop;
class FakeLoadPop;
class GaugeEffPop;
class GaugePop;
class HappyEndPop;
class InfoBar;
class ItemBtn;
class ItemGetPop;
class ItemPop;
class LimitQPop;
class LogPop;
class Main;
class Map2Pop;
class MapBtn;
class MapHelpPop;
class MapPop;
class MenuPop;
class PhonePop;
class PopUp;
class SeMaster;
class Section;
class SelectPop;
class SerifBoard;
class SettingPop;
class StartPop;
class TitleBackPop;
class TPPop;
class Tuto1Pop;
class Tuto2Pop;

class GameScene : public Scene, public GameHost {
public:
    // Polls of _init before the build is complete: false on the first three, true from the fourth.
    static constexpr int INIT_STAGES = 4;
    // The phone pause after closePhone, in loop steps (0.5 s).
    static constexpr int PHONE_SLEEP_STEPS = 14;
    // Without live ads the board, the map button and the save mark stand this much lower.
    static constexpr int NO_AD_DROP = 50;

    GameScene(ClipInit init, Main& main, int playMode = PLAYMODE_DEFAULT);
    ~GameScene() override;

    // Called by the context.
    bool _init() override;
    void _start() override;
    void _remove() override;
    void startAd() override;
    void stopAd() override;
    Clip& hostClip() override { return *this; }
    std::vector<std::string> openPopups() const override;
    void setWaku(int slot, bool visible) override;
    std::optional<int> pageNo() const override;
    int getPlayMode() const override { return playMode; }
    Section* currentSection() const override { return section.get(); }
    bool isMapPopActive() const override;
    bool isMap2PopActive() const override;
    void call_map2Drawn() override;

    // Timed effects and controls, called by the section's page loading and by popups.
    void startSleep(double sleepTime) override;
    void startZoomUp(int posX, int posY, double sec = 1, double scale = 2) override;
    void resetZoom();
    void startVibration(unsigned vibLevel, double sec = 1) override;
    void openTapField() override;
    void closeTapField();
    void openSerifBoard(const std::string& charaName, const std::string& serifText) override;
    void closeSerifBoard();
    void closeAllCtrl() override;
    void openBlackFade() override;
    void closeBlackFade();
    bool isActiveAnyPopUp() const;
    bool isPopUpPause() const;
    void call_back_endSerifDisp() {}

    // Messenger forwarders.
    void openPhone() override;
    void closePhone() override;
    void phone_toTalk(int limeCharaNo) override;
    void phone_toList() override;
    void phone_toPhone(int limeCharaNo) override;
    void phone_addTalk(int limeCharaNo, int limeOreFlg, const std::string& limeSerif, int limeKidokuFlg) override;
    void setPhoneStat(int limePhoneStat, int charaNo = 0, int oreActionFlg = 0) override;
    void phone_kidoku(int charaNo) override;
    void phone_ss() override;

    // Share and links.
    void openTw(const std::string& str = "") override;
    void _tw(const std::string& str);
    void _line(const std::string& str);
    void _review();

    // The story's flow from section to section: the replay's list, the interrogation run.
    StoryFlow& flow() { return flow_; }
    const StoryFlow& flow() const { return flow_; }

    // Page advance, section loading and the play record.
    void toNext() override;
    bool loadSection(int sctNo);
    bool toNextSection();
    int getSeqNo(int secNo) const override;

    // Info bar and choices.
    void openInfoBar(int dayNo = -1);
    void closeInfoBar() override;
    void onInfoBunkiLamp() override;
    void offInfoBunkiLamp() override;
    void setSelectNo(int selectNo) override;
    void openSelectPop(int questionNo) override;
    void closeSelectPop() override;
    void openLimitQPop(int questionNo) override;
    void closeLimitQPop() override;
    void setTimeoutFlg() override;
    void openTpPop(const std::string& selectTitle, const std::vector<std::string>& selectTextVector) override;
    void closeTpPop() override;
    void call_tpPopClosed() override;
    void openItemPop(int itemQNo = -1) override;
    void closeItemPop() override;
    void call_closedItemPop()override {}

    // Forecast points and gauge commits.
    void setYokokuCharaP(int charaNo, int addPoint) override;
    void clearYokokuCharaP(int charaNo) override;
    void addCharaP(int charaNo);
    void openGaugePop(std::array<int, 2> pointArray, std::array<int, 2> addPointArray);
    void closeGaugePop() override;
    void call_closedGaugePop() override;
    void openGaugeEffPop(std::array<int, 2> pointArray);
    void closeGaugeEffPop() override;
    void openTuto1Pop(int helpMode = 0);
    void closeTuto1Pop(int helpMode = 0) override;

    // Items.
    void openItemGetPop(int itemNo) override;
    void closeItemGetPop() override;
    void openTuto2Pop();
    void closeTuto2Pop() override;
    void useItem(int itemNo) override;

    // Interrogation banners and gauge.
    void openATStartPop();
    void closeATStartPop() override;
    void openAtGauge(int qNum);
    void closeAtGauge();
    void damageAtGauge(int damageFlg = 0) override;
    void openATFailPop();
    void closeATFailPop() override;
    void openATClearPop() override;
    void closeATClearPop() override;
    void openATTimeoutPop();
    void closeATTimeoutPop() override;

    // Route maps.
    void openMapPop() override;
    void closeMapPop() override;
    void openMapHelpPop() override;
    void closeMapHelpPop() override;
    bool setMap2Pop() override;
    bool openMap2Pop();
    bool openMap2Pop_ending(int secNo) override;
    void closeMap2Pop() override;

    // Menus.
    void openMenuPop();
    void closeMenuPop() override;
    void openLogPop() override;
    void closeLogPop() override;
    void openSettingPop() override;
    void closeSettingPop() override;
    void openTitleBackPop() override;
    void closeTitleBackPop() override;

    // Start, day and flow popups.
    void openStartPop();
    void closeStartPop() override;
    void openDayStartPop(int dayNo);
    void closeDayStartPop() override;
    void openFakeLoadPop() override;
    void closeFakeLoadPop() override;
    void openContinuePop();
    void closeContinuePop() override;
    void openEndingPop(int endNo);
    void openHappyEndPop(int endNo);

    // The popups by instance name ("map_pop"), through the scene's table of them; null for one
    // built on first use and not yet needed, or for a name the table does not hold.
    PopUp* popUp(std::string_view name) const;
    template <class T>
    T* popUp(std::string_view name) const {
        return dynamic_cast<T*>(popUp(name));
    }
    // Every popup built so far, in the order of building; emptied to nulls by _remove.
    const std::vector<PopUp*>& popUps() const { return popUpList; }

    // The state of the loop as the scene shows it.
    bool hasStarted() const { return started; }
    const Countdown& sleepCountdown() const { return sleep; }
    const Countdown& vibrationCountdown() const { return vibration; }

    // The per-frame loop (attached by _start) and the presses it turns into advances.
    void play_loop();
    void _tap_section(TouchEvent& e);
    void _tap_field(TouchEvent& e);
    // The share message openTw builds.
    std::string shareMessage(const std::string& str) const;

private:
    Main& main;
    BgmMaster& bgmMaster;
    SeMaster& seMaster;
    int playMode;
    int initCnt = 0;
    bool started = false;

    // The current section. A section replaced while one of its own calls is on the stack is
    // kept alive until the outermost advance returns.
    std::shared_ptr<Section> section;

    // The four countdowns of the loop: a page's pause, its zoom, its shake, and the pause after
    // the phone closes.
    Countdown sleep, zoom, vibration, phoneSleep;
    double zoomScale = 0;
    int zoomPosX = 0, zoomPosY = 0;
    int vibWidth = 0, vibHeight = 0;

    // Every popup built so far, in the order of building; owned by the fields below.
    std::vector<PopUp*> popUpList;

    // Built with the scene.
    std::shared_ptr<ItemPop> item_pop;
    std::shared_ptr<ItemGetPop> itemGet_pop;
    std::shared_ptr<TPPop> tp_pop;
    std::shared_ptr<LimitQPop> limitQ_pop;
    std::shared_ptr<SelectPop> select_pop;
    std::shared_ptr<GaugePop> gauge_pop;
    std::shared_ptr<MenuPop> menu_pop;
    std::shared_ptr<MapPop> map_pop;
    std::shared_ptr<MapHelpPop> mapHelp_pop;
    std::shared_ptr<TitleBackPop> titleBack_pop;
    std::shared_ptr<LogPop> log_pop;
    std::shared_ptr<SettingPop> setting_pop;
    std::shared_ptr<FakeLoadPop> fakeLoad_pop;
    std::shared_ptr<Map2Pop> map2_pop;
    // Built on first use; empty until then.
    std::shared_ptr<ATStartPop> atStart_pop;
    std::shared_ptr<ATFailPop> atFail_pop;
    std::shared_ptr<ATClearPop> atClear_pop;
    std::shared_ptr<ATTimeoutPop> atTimeout_pop;
    std::shared_ptr<HappyEndPop> happyEnd_pop;
    std::shared_ptr<EndingPop> ending_pop;
    std::shared_ptr<GaugeEffPop> gaugeEff_pop;
    std::shared_ptr<ContinuePop> continue_pop;
    std::shared_ptr<DayStartPop> dayStart_pop;
    std::shared_ptr<Tuto1Pop> tuto1_pop;
    std::shared_ptr<Tuto2Pop> tuto2_pop;
    std::shared_ptr<StartPop> start_pop;

    // Children of the scene's clip (owned by the display tree); null until found.
    Container* section_outer = nullptr;
    DisplayObject* tap_field = nullptr;
    SerifBoard* serif_board = nullptr;
    InfoBar* info_bar = nullptr;
    ATGauge* at_gauge = nullptr;
    ItemBtn* item_btn = nullptr;
    MapBtn* map_btn = nullptr;
    PhonePop* phone_pop = nullptr;
    BlackFade* blackFade = nullptr;
    Clip* save_mc = nullptr;
    DisplayObject* close_btn = nullptr;

    int serifBoardStdY = 0, mapBtnStdY = 0, saveMcStdY = 0;

    // True once the story of this scene has reached its end screen (ending, bad end, chapter
    // end, end of a replay): further advances are dropped.
    bool storyOver = false;

    // Keeps replaced sections alive until the outermost call into the story has returned.
    class SectionCall {
    public:
        explicit SectionCall(GameScene& g) : g_(g) { ++g_.sectionCallDepth_; }
        ~SectionCall();
        SectionCall(const SectionCall&) = delete;
        SectionCall& operator=(const SectionCall&) = delete;

    private:
        GameScene& g_;
    };

    template <class T>
    T& built(std::shared_ptr<T>& field, const char* symbol);
    template <class T>
    std::shared_ptr<T> buildPopUp(const char* symbol);
    // The table of the scene's popups, one row each, in the order they are built when all are.
    struct PopUpRow;
    static const std::vector<PopUpRow>& popUpTable();
    static const PopUpRow* popUpRow(std::string_view symbol);
    template <auto Field>
    static PopUpRow row(const char* symbol, const char* name, unsigned traits);
    static bool active(const PopUp* p);
    void findChildren();
    void raiseChildren();
    void shiftMetrics();
    void buildUpFront();
    void attachHandlers();
    void listen(DisplayObject* target, TouchType type, void (GameScene::*handler)(TouchEvent&));
    void _map_btn(TouchEvent& e);
    void _menu_btn(TouchEvent& e);
    void _item_btn(TouchEvent& e);
    void _close_btn(TouchEvent& e);
    void _gauge_btn(TouchEvent& e);
    bool loadFirstSection();
    bool hasSectionClass(int sctNo) const;
    void startSection();
    void showNext(const StoryFlow::Next& next);
    void enterSection(int nextSectionNo);
    void stepInterrogation(const Section& current);
    void endReplay();
    void playSaveMark();
    void reopenInfoBarAfterBanner();
    void setHeights();
    void stepZoom();

    TouchListeners handlers_;  // the scene's own controls, removed by _remove or with the scene
    FrameListenerHandle loopListener_;
    MainPlayRecord record_;  // the saved game's play record, which the flow writes
    StoryFlow flow_;
    int sectionCallDepth_ = 0;
    std::vector<std::shared_ptr<Section>> retiredSections_;
    bool dayCardStartsSection_ = false;
};

}  // namespace tavro
