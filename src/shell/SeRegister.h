/*
 * Gives callers compile-time names for the effects and declares the step that makes those names
 * playable. A screen passes one of the constants to the master, which looks it up among the
 * effects that regist added from the table. A constant alone is therefore not enough: it needs a
 * row in the table as well, or a play of it does nothing. The views refer to string literals, so
 * they can be kept and copied freely.
 */
#pragma once
// The table of the game's sound effects: each identifier with its library sound and volume
// level, and the registration of them with the effect master. Screens and story pages play an
// effect by its identifier, whose text is its own name.
#include <span>
#include <string_view>

namespace tavro {

// A forward declaration is enough for the reference in regist, and spares users of the identifiers
// the mixer's headers.
class SeMaster;

// Has only static members and constants, so no object of it is needed.
class SeRegister {
public:
    // The group that regist acts on. It shares the value -1 with SeMaster::VOLUME_CLICK, but
    // groups and levels are separate numberings.
    static constexpr int GROUP_MAIN = -1;
    // Accepted by regist, which returns at once for it.
    static constexpr int GROUP_CH0 = 0;

    // The path of one effect: playSound(SE_CLICK) looks up "SE_CLICK" in the master's map, finds
    // the effect built from "ClickSound", and plays it at the click level. That level has the same
    // factor as VOLUME_100, namely 1, but its own volume object.
    static constexpr std::string_view SE_CLICK = "SE_CLICK";
    static constexpr std::string_view SE_CLICK2 = "SE_CLICK2";
    static constexpr std::string_view SE_CLICK3 = "SE_CLICK3";
    static constexpr std::string_view SE_POP_CLOSE = "SE_POP_CLOSE";
    static constexpr std::string_view SE_POP_OPEN = "SE_POP_OPEN";
    static constexpr std::string_view SE_CANCEL = "SE_CANCEL";
    static constexpr std::string_view SE_SELECT = "SE_SELECT";
    static constexpr std::string_view SE_WARNING = "SE_WARNING";
    // Registered after SE_ITEM_GET although declared before it; the order of these constants has
    // no effect.
    static constexpr std::string_view SE_ITEM_USE = "SE_ITEM_USE";
    static constexpr std::string_view SE_ITEM_GET = "SE_ITEM_GET";
    static constexpr std::string_view SE_ITEM_CLOSE = "SE_ITEM_CLOSE";
    static constexpr std::string_view SE_ITEM_OPEN = "SE_ITEM_OPEN";
    static constexpr std::string_view SE_LIMQ_BAD = "SE_LIMQ_BAD";
    static constexpr std::string_view SE_LIMQ_BEST = "SE_LIMQ_BEST";
    static constexpr std::string_view SE_AT_CLEAR = "SE_AT_CLEAR";
    static constexpr std::string_view SE_AT_FAIL = "SE_AT_FAIL";
    static constexpr std::string_view SE_AT_GAUGE = "SE_AT_GAUGE";
    static constexpr std::string_view SE_AT_COUNT = "SE_AT_COUNT";
    static constexpr std::string_view SE_TP1 = "SE_TP1";
    static constexpr std::string_view SE_TP2 = "SE_TP2";
    static constexpr std::string_view SE_KAIHI = "SE_KAIHI";
    static constexpr std::string_view SE_BEEP = "SE_BEEP";
    static constexpr std::string_view SE_GAUGE_EFF1 = "SE_GAUGE_EFF1";
    static constexpr std::string_view SE_GAUGE_EFF2 = "SE_GAUGE_EFF2";
    static constexpr std::string_view SE_PHONE_VIB = "SE_PHONE_VIB";
    // Set at VOLUME_70, a step louder than SE_PHONE_CALLFROM at VOLUME_50.
    static constexpr std::string_view SE_PHONE_CALLTO = "SE_PHONE_CALLTO";
    static constexpr std::string_view SE_PHONE_CALLFROM = "SE_PHONE_CALLFROM";
    static constexpr std::string_view SE_PHONE_BTN = "SE_PHONE_BTN";
    static constexpr std::string_view SE_PHONE_CRASH = "SE_PHONE_CRASH";
    static constexpr std::string_view SE_PHONE_CUT = "SE_PHONE_CUT";
    static constexpr std::string_view SE_LIME = "SE_LIME";
    static constexpr std::string_view SE_LIME2 = "SE_LIME2";
    static constexpr std::string_view SE_DASH0 = "SE_DASH0";
    static constexpr std::string_view SE_DASH1 = "SE_DASH1";
    // The two walking effects differ in level: 2.5 for this one, 1.5 for SE_WALK_M.
    static constexpr std::string_view SE_WALK_W = "SE_WALK_W";
    static constexpr std::string_view SE_WALK_M = "SE_WALK_M";
    static constexpr std::string_view SE_SLIDE_DOOR = "SE_SLIDE_DOOR";
    static constexpr std::string_view SE_DOOR_OPEN = "SE_DOOR_OPEN";
    static constexpr std::string_view SE_DOOR_CLOSE = "SE_DOOR_CLOSE";
    static constexpr std::string_view SE_DOOR_CLOSE_LAUGH = "SE_DOOR_CLOSE_LAUGH";
    static constexpr std::string_view SE_DOOR_OPEN_LAUGH = "SE_DOOR_OPEN_LAUGH";
    static constexpr std::string_view SE_BELL_DOOR = "SE_BELL_DOOR";
    static constexpr std::string_view SE_DON1 = "SE_DON1";
    static constexpr std::string_view SE_DON2 = "SE_DON2";
    static constexpr std::string_view SE_TRAIN1 = "SE_TRAIN1";
    static constexpr std::string_view SE_TRAIN2 = "SE_TRAIN2";
    static constexpr std::string_view SE_TRAIN3 = "SE_TRAIN3";
    static constexpr std::string_view SE_SHOCK = "SE_SHOCK";
    static constexpr std::string_view SE_SHOCK2 = "SE_SHOCK2";
    static constexpr std::string_view SE_GIWAKU1 = "SE_GIWAKU1";
    static constexpr std::string_view SE_GIWAKU2 = "SE_GIWAKU2";
    static constexpr std::string_view SE_INTERPHONE = "SE_INTERPHONE";
    static constexpr std::string_view SE_CAT = "SE_CAT";
    static constexpr std::string_view SE_CATCH = "SE_CATCH";
    static constexpr std::string_view SE_KUSHA = "SE_KUSHA";
    static constexpr std::string_view SE_PAGE = "SE_PAGE";
    // Has its own library sound and the lower level VOLUME_30, apart from the other call effects.
    static constexpr std::string_view SE_PHONE_CALL_KANO = "SE_PHONE_CALL_KANO";
    static constexpr std::string_view SE_BUZZER = "SE_BUZZER";
    static constexpr std::string_view SE_SUZU = "SE_SUZU";
    static constexpr std::string_view SE_KOTO = "SE_KOTO";
    static constexpr std::string_view SE_HOLD = "SE_HOLD";
    static constexpr std::string_view SE_HOLD2 = "SE_HOLD2";
    static constexpr std::string_view SE_BINTA = "SE_BINTA";
    static constexpr std::string_view SE_FINGER = "SE_FINGER";
    static constexpr std::string_view SE_KANPAI = "SE_KANPAI";
    static constexpr std::string_view SE_KISS = "SE_KISS";
    static constexpr std::string_view SE_YABURU = "SE_YABURU";
    static constexpr std::string_view SE_HORROR = "SE_HORROR";
    static constexpr std::string_view SE_COOK1 = "SE_COOK1";
    static constexpr std::string_view SE_COOK2 = "SE_COOK2";
    static constexpr std::string_view SE_COOK3 = "SE_COOK3";

    // One table row, filled by position. The first two fields have the same type, so swapping them
    // would compile and register the sound under the wrong identifier.
    struct Entry {
        std::string_view soundId;
        // The name handed to AssetLibrary::sound, unrelated to the identifier's text as far as the
        // code goes.
        std::string_view librarySound;
        // An index, not a percentage: VOLUME_50 is 2 and gives factor 0.5, while a plain 50 would
        // match no level and play at VOLUME_100's factor 1.
        int volume;  // an SeMaster::VOLUME_* level
    };
    // GROUP_MAIN's effects in registration order.
    static std::span<const Entry> mainEntries();

    // With GROUP_MAIN, adds every effect of the table to the master, in order, each with its
    // library sound (a tone's PCM is made on the effect's first play); any other group adds none.
    static void regist(SeMaster& seMaster, int group);
};

}  // namespace tavro
