#pragma once
// The title scene: plays the opening movie, builds the menu up at fixed frames of it, runs the
// six menu buttons and opens the prompts that follow cleared endings. It owns every popup that
// can appear on the title and is the scene those popups call back by operation name.
#include <memory>
#include <string>
#include <vector>

#include "display/TouchEvent.h"
#include "display/FrameListenerList.h"
#include "display/TouchListeners.h"
#include "shell/PopUpHost.h"
#include "shell/Scene.h"
#include "display/Image.h"

namespace tavro {

class BgmMaster;
class DataPop;
class DataReleasePop;
class EndReview2Pop;
class EndReview3Pop;
class EndReviewPop;
class LogPop;
class Main;
class PopUp;
class ResetKakunin2Pop;
class ResetKakuninPop;
class ResetPop;
class ReviewPop;
class SeMaster;
class StillPop;
class Tuto3Pop;

class TitleScene : public Scene, public PopUpHost {
public:
    static constexpr int TITLE_MUSIC = 30;
    static constexpr double RESTART_FADE_SEC = 0.5;
    static constexpr double START_FADE_SEC = 2.5;
    // moviePlayFlg: 0 before _start, 1 movie playing (skippable), 2 skipped or past frame 314,
    // 3 the menu is live.
    static constexpr int MOVIE_PLAYING = 1;
    static constexpr int MOVIE_SKIPPED = 2;
    static constexpr int MOVIE_MENU_LIVE = 3;
    // The opening movie's scripted frames.
    static constexpr int FRAME_NO_SKIP = 314;
    static constexpr int FRAME_MENU0 = 329, FRAME_MENU1 = 336, FRAME_MENU2 = 343, FRAME_MENU34 = 350,
                         FRAME_MENU5 = 357, FRAME_LIVE = 361, FRAME_LAST = 362;
    // The menu buttons' frames: hidden, building up, resting, end of the tap animation.
    static constexpr int BTN_HIDDEN = 1, BTN_BUILD = 2, BTN_REST = 24, BTN_TAP_END = 33;

    TitleScene(ClipInit init, Main& main);
    ~TitleScene() override;

    void _start() override;
    void _remove() override;
    void startAd() override {}
    void stopAd() override;
    std::vector<std::string> openPopups() const override;
    void setWaku(int slot, bool visible) override;
    bool movieHoldsMenu() const override { return moviePlayFlg != MOVIE_MENU_LIVE; }

    void play_loop();
    void startDemoMovie();
    void skipDemoMovie();
    void endDemoMovie();
    void openMenu0();
    void openMenu1();
    void openMenu2();
    void openMenu3();
    void openMenu4();
    void openMenu5();

    void toGame();
    void toGame2();
    // Back to a fresh title (after a data reset or on leaving the galleries).
    virtual void _restart();
    // Wipes all progress; the caller returns to the title with _restart.
    virtual void resetGameData();
    void openJisha();
    // The share: the game's title, the line, the app page; then the movie address, or the picture.
    void openTw(const std::string& str = "", ImagePtr bd = nullptr);
    // The message openTw sends.
    std::string shareText(const std::string& str, bool withBitmap) const;

    // The scene contract the popups call.
    Clip& hostClip() override { return *this; }
    void openSettingPop();
    void closeSettingPop() override;
    void openMapPop();
    void closeMapPop() override;
    void openMapHelpPop() override;
    void closeMapHelpPop() override;
    void openDataPop();
    void closeDataPop();
    void openStillPop(int stillNo);
    void closeStillPop();
    void openResetPop();
    void closeResetPop();
    void openResetKakuninPop();
    void closeResetKakuninPop();
    void openResetKakunin2Pop();
    void closeResetKakunin2Pop();
    void openDataReleasePop();
    void closeDataReleasePop();
    void openEndReviewPop();
    void closeEndReviewPop();
    void openEndReview2Pop();
    void closeEndReview2Pop();
    void openEndReview3Pop();
    void closeEndReview3Pop();
    void openReviewPop();
    void closeReviewPop();
    void openTuto3Pop();
    void closeTuto3Pop();
    void openLogPop();
    void closeLogPop() override;
    void _line();
    void _review();

    Main& main;
    BgmMaster& bgmMaster;
    SeMaster& seMaster;
    int moviePlayFlg = 0;

    // The popups in drawing order. The context switches the ad frame of setting_pop; either map
    // popup stays empty while the route map cannot be built for the title.
    std::shared_ptr<DataPop> data_pop;
    std::shared_ptr<StillPop> still_pop;
    std::shared_ptr<PopUp> map_pop;
    std::shared_ptr<PopUp> mapHelp_pop;
    std::shared_ptr<LogPop> log_pop;
    std::shared_ptr<Clip> setting_pop;
    std::shared_ptr<ResetPop> reset_pop;
    std::shared_ptr<ResetKakuninPop> resetKakunin_pop;
    std::shared_ptr<ResetKakunin2Pop> resetKakunin2_pop;
    std::shared_ptr<DataReleasePop> dataRelease_pop;
    std::shared_ptr<EndReviewPop> endReview_pop;
    std::shared_ptr<EndReview2Pop> endReview2_pop;
    std::shared_ptr<EndReview3Pop> endReview3_pop;
    std::shared_ptr<ReviewPop> review_pop;
    std::shared_ptr<Tuto3Pop> tuto_pop3;
    std::vector<PopUp*> popUpList;
    // The class name of each entry of popUpList, for the state dump.
    std::vector<std::string> popUpClassNames;

    Clip* demo_mc = nullptr;
    Clip* start_btn = nullptr;
    Clip* select_btn = nullptr;
    Clip* data_btn = nullptr;
    Clip* reset_btn = nullptr;
    Clip* setting_btn = nullptr;
    Clip* jisha_btn = nullptr;

private:
    template <class T>
    std::shared_ptr<T> buildPopUp(const char* symbol, const char* name);
    void buildMapPopUps();
    void bindMovie();
    void bindButton(Clip* btn);
    void holdMovie(bool hold);
    Clip* smapho() const;
    std::vector<Clip*> buttons() const;
    void listen(DisplayObject* target, void (TitleScene::*handler)());
    void _start_btn();
    void _select_btn();
    void _data_btn();
    void _reset_btn();
    void _setting_btn();
    void _jisha_btn();
    void _skip();
    static void playTap(Clip* btn);
    PopUp* settingPop() const;

    TouchListeners listeners_;
    FrameListenerHandle loopListener_;
    // Set once the title has asked to leave: later presses are ignored.
    bool leaving_ = false;
};

}  // namespace tavro
