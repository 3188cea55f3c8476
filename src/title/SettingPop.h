#pragma once
// The settings: music and effects on or off, text speed, the route-map jump confirmation, the
// promotion wall, and the icon ad. Every change is applied and stored at once. The title and the
// game scene each build one.
#include <vector>

#include "display/TouchEvent.h"
#include "shell/PopUp.h"

namespace tavro {

class Ad;
class Main;
class PopUpHost;
class BgmMaster;
class SeMaster;

class SettingPop : public PopUp {
public:
    static constexpr double OPEN_SEC = 0.5;
    static constexpr double CLOSE_SEC = 0.5;

    SettingPop(ClipInit init, Main& main, PopUpHost& host);

    void _set(BgmMaster& bgmMaster, SeMaster& seMaster);
    void _init() override;
    void _open() override;
    void _close() override;
    // Shows the current values on the buttons.
    void _reload();

    PopUpHost& host;
    BgmMaster* bgmMaster = nullptr;
    SeMaster* seMaster = nullptr;
    Clip* bgm_btn = nullptr;
    Clip* se_btn = nullptr;
    Clip* textSpeed_btn = nullptr;
    DisplayObject* late_btn = nullptr;
    DisplayObject* fast_btn = nullptr;
    Clip* loadOption_btn = nullptr;
    DisplayObject* jisha_btn = nullptr;
    DisplayObject* close_btn = nullptr;
    DisplayObject* ad_icon_w1 = nullptr;

protected:
    Ad* banner() const override;
    DisplayObject* bannerSpot() const override;
    void call_opened() override;

private:
    void listen(DisplayObject* btn, void (SettingPop::*handler)());
    void _close_btn();
    void _bgm_btn();
    void _se_btn();
    void _late_btn();
    void _fast_btn();
    void _loadOption_btn();
    void _jisha_btn();
};

}  // namespace tavro
