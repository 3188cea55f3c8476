/*
 * Keeps the fixed table that ties each effect identifier to a library sound and a volume level,
 * and feeds it to the effect master. Registration walks the table from top to bottom, fetches each
 * sound from the library the master carries, and passes it on with its level. After that the table
 * plays no part in playback: the master finds effects in its own map by identifier. The master
 * must therefore be filled before a screen asks for an effect, as an unregistered identifier is
 * silently ignored.
 */
#include "shell/SeRegister.h"

#include <array>
#include <string>

#include "assets/AssetLibrary.h"
#include "shell/SeMaster.h"

namespace tavro {

namespace {
// The array size is written out and has to follow the rows. One row too many does not compile, but
// one too few does, and leaves a blank last entry that regist would add like the others.
// Identifiers must be unique, since a second row with the same one would replace the first in the
// master. The level evens out how loud the sounds are: SE_AT_CLEAR at VOLUME_250 plays at factor
// 2.5, SE_AT_FAIL at VOLUME_30 at 0.3.
constexpr std::array<SeRegister::Entry, 71> kMainEntries{{
    {SeRegister::SE_CLICK, "ClickSound", SeMaster::VOLUME_CLICK},
    {SeRegister::SE_CLICK2, "ClickSound2", SeMaster::VOLUME_50},
    {SeRegister::SE_CLICK3, "ClickSound3", SeMaster::VOLUME_200},
    {SeRegister::SE_POP_CLOSE, "PopCloseSound", SeMaster::VOLUME_100},
    {SeRegister::SE_POP_OPEN, "PopOpenSound", SeMaster::VOLUME_100},
    {SeRegister::SE_CANCEL, "CancelSound", SeMaster::VOLUME_100},
    {SeRegister::SE_SELECT, "SelectSound", SeMaster::VOLUME_100},
    {SeRegister::SE_WARNING, "WarningSound", SeMaster::VOLUME_100},
    {SeRegister::SE_ITEM_GET, "ItemGetSound", SeMaster::VOLUME_100},
    {SeRegister::SE_ITEM_USE, "ItemUseSound", SeMaster::VOLUME_100},
    {SeRegister::SE_ITEM_CLOSE, "ItemPopCloseSound", SeMaster::VOLUME_100},
    {SeRegister::SE_ITEM_OPEN, "ItemPopOpenSound", SeMaster::VOLUME_100},
    {SeRegister::SE_LIMQ_BAD, "LimQBadSound", SeMaster::VOLUME_50},
    {SeRegister::SE_LIMQ_BEST, "LimQBestSound", SeMaster::VOLUME_100},
    {SeRegister::SE_AT_CLEAR, "ATClearSound", SeMaster::VOLUME_250},
    {SeRegister::SE_AT_FAIL, "ATFailSound", SeMaster::VOLUME_30},
    {SeRegister::SE_AT_GAUGE, "ATGaugeSound", SeMaster::VOLUME_30},
    {SeRegister::SE_AT_COUNT, "ATCountSound", SeMaster::VOLUME_50},
    {SeRegister::SE_TP1, "TP1Sound", SeMaster::VOLUME_100},
    {SeRegister::SE_TP2, "TP2Sound", SeMaster::VOLUME_100},
    {SeRegister::SE_KAIHI, "KaihiSound", SeMaster::VOLUME_100},
    {SeRegister::SE_BEEP, "BeepSound", SeMaster::VOLUME_100},
    {SeRegister::SE_GAUGE_EFF1, "GaugeEff1Sound", SeMaster::VOLUME_200},
    {SeRegister::SE_GAUGE_EFF2, "GaugeEff2Sound", SeMaster::VOLUME_200},
    {SeRegister::SE_PHONE_VIB, "PhoneVibSound", SeMaster::VOLUME_100},
    {SeRegister::SE_PHONE_CALLTO, "PhoneCallToSound", SeMaster::VOLUME_70},
    {SeRegister::SE_PHONE_CALLFROM, "PhoneCallFromSound", SeMaster::VOLUME_50},
    {SeRegister::SE_PHONE_BTN, "PhoneBtnSound", SeMaster::VOLUME_150},
    {SeRegister::SE_PHONE_CRASH, "PhoneCrashSound", SeMaster::VOLUME_100},
    {SeRegister::SE_PHONE_CUT, "PhoneCutSound", SeMaster::VOLUME_50},
    {SeRegister::SE_LIME, "LimeSound", SeMaster::VOLUME_100},
    {SeRegister::SE_LIME2, "Lime2Sound", SeMaster::VOLUME_100},
    {SeRegister::SE_DASH0, "Dash0Sound", SeMaster::VOLUME_200},
    {SeRegister::SE_DASH1, "Dash1Sound", SeMaster::VOLUME_200},
    {SeRegister::SE_WALK_W, "WalkWSound", SeMaster::VOLUME_250},
    {SeRegister::SE_WALK_M, "WalkMSound", SeMaster::VOLUME_150},
    {SeRegister::SE_SLIDE_DOOR, "SlideDoorSound", SeMaster::VOLUME_200},
    {SeRegister::SE_DOOR_OPEN, "DoorOpenSound", SeMaster::VOLUME_200},
    {SeRegister::SE_DOOR_CLOSE, "DoorCloseSound", SeMaster::VOLUME_200},
    {SeRegister::SE_DOOR_CLOSE_LAUGH, "DoorCloseLaughSound", SeMaster::VOLUME_200},
    {SeRegister::SE_DOOR_OPEN_LAUGH, "DoorOpenLaughSound", SeMaster::VOLUME_200},
    {SeRegister::SE_BELL_DOOR, "BellDoorSound", SeMaster::VOLUME_50},
    {SeRegister::SE_DON1, "Don1Sound", SeMaster::VOLUME_100},
    {SeRegister::SE_DON2, "Don2Sound", SeMaster::VOLUME_100},
    {SeRegister::SE_TRAIN1, "Train1Sound", SeMaster::VOLUME_100},
    {SeRegister::SE_TRAIN2, "Train2Sound", SeMaster::VOLUME_30},
    {SeRegister::SE_TRAIN3, "Train3Sound", SeMaster::VOLUME_100},
    {SeRegister::SE_SHOCK, "ShockSound", SeMaster::VOLUME_100},
    {SeRegister::SE_SHOCK2, "Shock2Sound", SeMaster::VOLUME_100},
    {SeRegister::SE_GIWAKU1, "Giwaku1Sound", SeMaster::VOLUME_100},
    {SeRegister::SE_GIWAKU2, "Giwaku2Sound", SeMaster::VOLUME_100},
    {SeRegister::SE_INTERPHONE, "InterphoneSound", SeMaster::VOLUME_100},
    {SeRegister::SE_CAT, "CatSound", SeMaster::VOLUME_100},
    {SeRegister::SE_CATCH, "CatchSound", SeMaster::VOLUME_100},
    {SeRegister::SE_KUSHA, "KushaSound", SeMaster::VOLUME_100},
    {SeRegister::SE_PAGE, "PageSound", SeMaster::VOLUME_100},
    {SeRegister::SE_PHONE_CALL_KANO, "PhoneCallKanoSound", SeMaster::VOLUME_30},
    {SeRegister::SE_BUZZER, "BuzzerSound", SeMaster::VOLUME_100},
    {SeRegister::SE_SUZU, "SuzuSound", SeMaster::VOLUME_50},
    {SeRegister::SE_KOTO, "KotoSound", SeMaster::VOLUME_100},
    {SeRegister::SE_HOLD, "HoldSound", SeMaster::VOLUME_200},
    {SeRegister::SE_HOLD2, "Hold2Sound", SeMaster::VOLUME_100},
    {SeRegister::SE_BINTA, "BintaSound", SeMaster::VOLUME_100},
    {SeRegister::SE_FINGER, "FingerSound", SeMaster::VOLUME_250},
    {SeRegister::SE_KANPAI, "KanpaiSound", SeMaster::VOLUME_100},
    {SeRegister::SE_KISS, "KissSound", SeMaster::VOLUME_50},
    {SeRegister::SE_YABURU, "YaburuSound", SeMaster::VOLUME_200},
    {SeRegister::SE_HORROR, "HorrorSound", SeMaster::VOLUME_150},
    {SeRegister::SE_COOK1, "Cook1Sound", SeMaster::VOLUME_100},
    {SeRegister::SE_COOK2, "Cook2Sound", SeMaster::VOLUME_100},
    {SeRegister::SE_COOK3, "Cook3Sound", SeMaster::VOLUME_100},
}};
}  // namespace

// The span views the constant array itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const SeRegister::Entry> SeRegister::mainEntries() { return kMainEntries; }

// Calling this again for the main group replaces every effect in the master, which stops the
// channels of the old ones and invalidates pointers obtained from getSeSound.
void SeRegister::regist(SeMaster& seMaster, int group) {
    // Leaves before the library is touched, so another group, GROUP_CH0 included, changes nothing
    // in the master.
    if (group != GROUP_MAIN) return;
    AssetLibrary& library = seMaster.library();
    // For the first row this becomes addSE("SE_CLICK", the library's "ClickSound", VOLUME_CLICK),
    // and the effect then follows the click volume. The master makes its own string from the
    // identifier, so its map does not depend on the table's text.
    for (const Entry& e : kMainEntries) seMaster.addSE(e.soundId, library.sound(e.librarySound), e.volume);
}

}  // namespace tavro
