/*
 * Shows a call by moving the timeline to one frame per call state and playing the matching sound.
 * _init must supply the sound source before sounds can play; _open shows the page and picks the
 * picture, setPhoneStat moves between call states, and _close hides the page and silences it. stat
 * tells whether the page is shown and dispStat which call state it is in; neither changes the
 * other.
 */
#include "engine/PhonePhonePage.h"

#include "assets/AssetLibrary.h"
#include "engine/Smapho.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "shell/SeRegister.h"
#include "text/TextField.h"

namespace tavro {

namespace {

template <class T>
T* needChild(const Container& owner, std::string_view name) {
    if (T* c = owner.child<T>(name)) return c;
    throw AssetError("PhonePhonePage: no child '" + std::string(name) + "' of the expected kind");
}

}  // namespace

PhonePhonePage::PhonePhonePage(ClipInit init) : Clip(std::move(init)) {
    charaName_text = needChild<TextField>(*this, "charaName_text");
    icon = needChild<Clip>(*this, "icon");
    icon->stop();
    addFrameScript(1, [this] { stop(); });
    stop();
    setVisible(false);
}

void PhonePhonePage::_init(Main& main, GameScene& scene, Smapho& parentMC) {
    this->main = &main;
    this->scene = &scene;
    this->parentMC = &parentMC;
}

void PhonePhonePage::_open(int charaNo) {
    stat = 1;
    setVisible(true);
    this->charaNo = charaNo;
    setChara(charaNo);
}

void PhonePhonePage::_close(int /*animeFlg*/) {
    stat = 0;
    setVisible(false);
    _reload();
}

void PhonePhonePage::_reload() {
    if (!main || !main->seMaster()) return;
    main->seMaster()->stopSound(SeRegister::SE_PHONE_CUT);
    main->seMaster()->stopSound(SeRegister::SE_PHONE_CALLFROM);
    main->seMaster()->stopSound(SeRegister::SE_PHONE_CALLTO);
}

// Only the two characters have a picture; another number leaves the icon as it is.
void PhonePhonePage::setChara(int charaNo) {
    if (charaNo >= Smapho::CHARA_KANO && charaNo <= Smapho::CHARA_NUM) icon->gotoAndStop(charaNo);
}

void PhonePhonePage::setPhoneStat(int dispStat, int actionOreFlg) {
    // Silences the previous state first, as a looping ring would otherwise run on into the next
    // one.
    _reload();
    this->dispStat = dispStat;
    // States count from 0 and frames from 1: STAT_CALLFROM, 4, rests on frame 5.
    gotoAndStop(dispStat + 1);
    // The frame has changed by now, so a missing sound master costs only the sound.
    if (!main || !main->seMaster()) return;
    SeMaster& se = *main->seMaster();
    if (dispStat == STAT_CALLFROM) se.playSound(SeRegister::SE_PHONE_CALLFROM, true, true);
    else if (dispStat == STAT_CALLTO) se.playSound(SeRegister::SE_PHONE_CALLTO, true, true);
    else if (dispStat == STAT_END && actionOreFlg != 1) se.playSound(SeRegister::SE_PHONE_CUT);
}

}  // namespace tavro
