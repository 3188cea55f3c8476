#pragma once
// What the sections and the in-game popups ask of the game scene that holds them. The game scene
// implements it; the popups of events and title, and the story's sections, see only this, so they
// build and test without the scene.
#include <array>
#include <string>
#include <vector>

#include "shell/PopUpHost.h"

namespace tavro {

class Section;

class GameHost : public PopUpHost {
public:
    static constexpr int PLAYMODE_DEFAULT = 0;
    static constexpr int PLAYMODE_REPLAY = 1;
    static constexpr int PLAYMODE_NORMAL = PLAYMODE_DEFAULT;
    // The branch index a timed question sets when its time runs out.
    static constexpr int LIMITQ_SELECT_TIMEOUT = 3;

    // PLAYMODE_DEFAULT in play, PLAYMODE_REPLAY replaying an ending.
    virtual int getPlayMode() const = 0;
    // The section being played; null before the first.
    virtual Section* currentSection() const = 0;

    // The page advance: every press, pause and popup answer ends in it.
    virtual void toNext() = 0;
    virtual void setSelectNo(int selectNo) = 0;
    virtual int getSeqNo(int secNo) const = 0;

    // Timed effects and controls a page applies.
    virtual void startSleep(double sleepTime) = 0;
    virtual void startZoomUp(int posX, int posY, double sec = 1, double scale = 2) = 0;
    virtual void startVibration(unsigned vibLevel, double sec = 1) = 0;
    virtual void openTapField() = 0;
    virtual void openSerifBoard(const std::string& charaName, const std::string& serifText) = 0;
    virtual void closeAllCtrl() = 0;
    virtual void openBlackFade() = 0;
    virtual void closeInfoBar() = 0;
    virtual void onInfoBunkiLamp() = 0;
    virtual void offInfoBunkiLamp() = 0;

    // The messenger.
    virtual void openPhone() = 0;
    virtual void closePhone() = 0;
    virtual void phone_toTalk(int limeCharaNo) = 0;
    virtual void phone_toList() = 0;
    virtual void phone_toPhone(int limeCharaNo) = 0;
    virtual void phone_addTalk(int limeCharaNo, int limeOreFlg, const std::string& limeSerif, int limeKidokuFlg) = 0;
    virtual void setPhoneStat(int limePhoneStat, int charaNo = 0, int oreActionFlg = 0) = 0;
    virtual void phone_kidoku(int charaNo) = 0;
    virtual void phone_ss() = 0;

    // Choices, points and items.
    virtual void openSelectPop(int questionNo) = 0;
    virtual void closeSelectPop() = 0;
    virtual void openLimitQPop(int questionNo) = 0;
    virtual void closeLimitQPop() = 0;
    virtual void setTimeoutFlg() = 0;
    virtual void openTpPop(const std::string& selectTitle, const std::vector<std::string>& selectTextVector) = 0;
    virtual void closeTpPop() = 0;
    virtual void call_tpPopClosed() = 0;
    virtual void openItemPop(int itemQNo = -1) = 0;
    virtual void closeItemPop() = 0;
    virtual void call_closedItemPop() = 0;
    virtual void setYokokuCharaP(int charaNo, int addPoint) = 0;
    virtual void clearYokokuCharaP(int charaNo) = 0;
    virtual void closeGaugePop() = 0;
    virtual void call_closedGaugePop() = 0;
    virtual void closeGaugeEffPop() = 0;
    virtual void closeTuto1Pop(int helpMode = 0) = 0;
    virtual void openItemGetPop(int itemNo) = 0;
    virtual void closeItemGetPop() = 0;
    virtual void closeTuto2Pop() = 0;
    virtual void useItem(int itemNo) = 0;

    // Interrogation.
    virtual void damageAtGauge(int damageFlg = 0) = 0;
    virtual void closeATStartPop() = 0;
    virtual void closeATFailPop() = 0;
    virtual void openATClearPop() = 0;
    virtual void closeATClearPop() = 0;
    virtual void closeATTimeoutPop() = 0;

    // Route maps, menus and the flow popups.
    virtual void openMapPop() = 0;
    virtual bool setMap2Pop() = 0;
    virtual bool openMap2Pop_ending(int secNo) = 0;
    virtual void closeMap2Pop() = 0;
    // Whether the route map, or the map of a bad end, is up.
    virtual bool isMapPopActive() const = 0;
    virtual bool isMap2PopActive() const = 0;
    // The map of a bad end has finished drawing its route: the bad end's screen goes on.
    virtual void call_map2Drawn() = 0;
    virtual void closeMenuPop() = 0;
    virtual void openLogPop() = 0;
    virtual void openSettingPop() = 0;
    virtual void openTitleBackPop() = 0;
    virtual void closeTitleBackPop() = 0;
    virtual void closeStartPop() = 0;
    virtual void closeDayStartPop() = 0;
    virtual void openFakeLoadPop() = 0;
    virtual void closeFakeLoadPop() = 0;
    virtual void closeContinuePop() = 0;

    // Share.
    virtual void openTw(const std::string& str = "") = 0;
};

}  // namespace tavro
