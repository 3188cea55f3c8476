/*
 * Ties symbol names of the asset library to C++ classes, so that a clip made from such a symbol
 * becomes the engine's own type. Plain classes go through add; those that need a number of their
 * own go through addNumbered, which wraps it in a factory. Registration has to come before the
 * first of these clips is made.
 */
#include "engine/EngineClasses.h"

#include <memory>
#include <string>

#include "engine/ATGauge.h"
#include "engine/DebugPanel.h"
#include "engine/HiddenUntilPlayedClip.h"
#include "engine/OneShotClip.h"
#include "engine/PassThroughClip.h"
#include "engine/SaveMark.h"
#include "engine/Still.h"
#include "engine/BlackFade.h"
#include "engine/CharaGauge.h"
#include "engine/InfoBar.h"
#include "engine/ItemBtn.h"
#include "engine/MapBtn.h"
#include "engine/MONO_KanoPhone.h"
#include "engine/Room.h"
#include "engine/PhoneListPage.h"
#include "engine/PhonePhonePage.h"
#include "engine/PhonePop.h"
#include "engine/PhoneTalkPage.h"
#include "engine/SerifBoard.h"
#include "engine/Smapho.h"
#include "events/Sentakushi.h"
#include "engine/TalkBox_C.h"
#include "engine/TalkBox_S.h"
#include "engine/TalkContainer.h"

namespace tavro {

namespace {

template <class T>
void add(ClipClasses& classes, const char* name) {
    // The name decides, not T: a name that is already taken keeps the class it has.
    if (!classes.has(name)) classes.add<T>(name);
}

// A class built with one number of its own after the clip: an effect's stop frame, a still's number.
template <class T>
void addNumbered(ClipClasses& classes, const std::string& name, int number) {
    // The number is copied into the factory, because the factory runs later, when a clip is made
    // and this call has long returned.
    if (!classes.has(name)) classes.add(name, [number](ClipInit init) { return std::make_shared<T>(std::move(init), number); });
}

}  // namespace

// One line a class, by the linkage name its library symbols carry.
void EngineClasses::registerAll(ClipClasses& classes) {
    add<ATGauge>(classes, "ATGauge");
    add<BlackFade>(classes, "BlackFade");
    add<CharaGauge>(classes, "CharaGauge");
    add<InfoBar>(classes, "InfoBar");
    add<ItemBtn>(classes, "ItemBtn");
    add<MapBtn>(classes, "MapBtn");
    add<PhonePop>(classes, "PhonePop");
    add<SerifBoard>(classes, "SerifBoard");
    add<Smapho>(classes, "Smapho");
    add<Sentakushi>(classes, "Sentakushi");
    add<PhoneListPage>(classes, "PhoneListPage");
    add<PhonePhonePage>(classes, "PhonePhonePage");
    add<PhoneTalkPage>(classes, "PhoneTalkPage");
    add<TalkContainer>(classes, "TalkContainer");
    add<TalkBox_C>(classes, "TalkBox_C");
    add<TalkBox_S>(classes, "TalkBox_S");
    add<SaveMark>(classes, "SaveMark");
    add<DebugPanel>(classes, "DebugPanel");
    add<MONO_KanoPhone>(classes, "MONO_KanoPhone");
    add<Room>(classes, "Room");
    // Names like this one must match the symbol exactly, character for character; a translated or
    // tidied name would leave the symbol without its class.
    add<PassThroughClip>(classes, "シンボル54_893");
    add<HiddenUntilPlayedClip>(classes, "シンボル92_930");
    addNumbered<OneShotClip>(classes, "アイテム演出_LIMESS_420", 20);
    addNumbered<OneShotClip>(classes, "キャラ演出_カノジョ_腕_264", 15);
    addNumbered<OneShotClip>(classes, "キャラ演出_ギャル_出会い_42", 6);
    addNumbered<OneShotClip>(classes, "シンボル18_146", 14);
    addNumbered<OneShotClip>(classes, "シンボル19_285", 11);
    addNumbered<OneShotClip>(classes, "思考中フィルタ_115", 10);
    // Both ends of the range are included. n goes into the symbol's name and into the constructor,
    // so the two can't drift apart.
    for (int n = Still::STILL_MIN; n <= Still::STILL_MAX; ++n) addNumbered<Still>(classes, "Still" + std::to_string(n), n);
}

}  // namespace tavro
