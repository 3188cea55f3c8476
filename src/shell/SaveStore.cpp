/*
 * Moves the game's state between GameState and the records of a RecordStore: one main record for
 * progress and settings, and one snapshot record per section. The main record's sequenceArray ties
 * the two together, since it maps each position to the section whose snapshot belongs to it. In
 * both kinds, initFlg of at least 1 marks a record as filled in, and the loaders and start-up
 * checks depend on that mark. The main record is opened on construction, while createGameData must
 * run before snapshots can be saved or loaded. Items and flags live in their managers, which read
 * and write their own keys in the same records.
 */
#include "shell/SaveStore.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/AdContext.h"
#include "services/Record.h"
#include "services/RecordStore.h"
#include "shell/FlagManager.h"
#include "shell/ItemManager.h"
#include "shell/StoredValues.h"

namespace tavro {

using nlohmann::json;

namespace {

// A stored integer taken only when it is present and at least min; otherwise the field keeps its value.
void takeAtLeast(const Record& so, const char* key, int min, int& field) {
    const json& v = so.get(key);
    if (!v.is_number()) return;
    // The fallback min - 1 fails the test below, so a number that yields no int leaves the field
    // alone too. With min 1, a stored 0 also keeps the field's value.
    const int n = StoredValues::intOr(v, min - 1);
    if (n >= min) field = n;
}

void dropAllKeys(Record& so) {
    // The names are copied first because removing a key while walking the same object would
    // invalidate the iteration.
    std::vector<std::string> keys;
    for (const auto& [key, value] : so.data().items()) keys.push_back(key);
    for (const std::string& key : keys) so.remove(key);
}

// Sets flag n once; the record gets the whole array (the same as the one entry when well formed).
bool setOnce(Record& so, const char* key, std::vector<int>& flags, int n) {
    // An index out of range and a flag already set both give false and write nothing, so true
    // tells the caller that this call set the flag.
    if (n < 0 || n >= int(flags.size()) || flags[size_t(n)] == 1) return false;
    flags[size_t(n)] = 1;
    so.set(key, flags);
    so.flush();
    return true;
}

// Stores the chat as three parallel arrays: entry i of each belongs to message i. The number goes
// into the key, so chat 1 uses td_MsgArray1, td_ChNoArray1 and td_kidokuFlgArray1. The caller
// flushes.
void writeChat(Record& so, int n, const std::vector<TalkData>& chat) {
    json msgs = json::array(), senders = json::array(), seen = json::array();
    for (const TalkData& t : chat) {
        msgs.push_back(t.msg);
        senders.push_back(t.charaNo);
        seen.push_back(t.kidokuFlg);
    }
    const std::string num = std::to_string(n);
    so.set("td_MsgArray" + num, std::move(msgs));
    so.set("td_ChNoArray" + num, std::move(senders));
    so.set("td_kidokuFlgArray" + num, std::move(seen));
}

// A damaged record may hold arrays of different lengths: the chat takes as many messages as
// all three hold.
void readChat(const Record& so, int n, std::vector<TalkData>& chat) {
    const std::string num = std::to_string(n);
    // Without the numbered key the chat in memory stays as it is; a stored empty array, by
    // contrast, empties it.
    if (!so.has("td_MsgArray" + num)) return;
    const auto msgs = StoredValues::strings(so.get("td_MsgArray" + num));
    const auto senders = StoredValues::ints(so.get("td_ChNoArray" + num));
    const auto seen = StoredValues::ints(so.get("td_kidokuFlgArray" + num));
    // Lengths 5, 5 and 3 give three messages, so no index below runs past the shortest array.
    const size_t count = std::min({msgs.size(), senders.size(), seen.size()});
    chat.clear();
    for (size_t i = 0; i < count; ++i) chat.push_back(TalkData{senders[i], msgs[i], seen[i]});
}

}  // namespace

// Keeps references to the store, the section classes and both managers, so all four must outlive
// this object.
SaveStore::SaveStore(RecordStore& store, const SectionClasses& sections, FlagManager& flags, ItemManager& items)
    : store_(store), sections_(sections), flags_(flags), items_(items), main_(&store.open(AdContext::appName)) {
    // A main record without its initFlg mark counts as no save, so leftover keys are removed
    // before a loader can pick them up.
    if (!hasMainData()) dropAllKeys(*main_);
}

bool SaveStore::hasMainData() const { return StoredValues::intOr(main_->get("initFlg"), 0) >= 1; }

// Null for a number out of range, including the -1 of an unfilled position, and for a section that
// createGameData found no class for. Callers turn that null into a false result.
Record* SaveStore::sectionRecord(int secNo) const {
    if (secNo < 0 || secNo >= GameState::SECTION_NUM) return nullptr;
    return sectionRecords_[size_t(secNo)];
}

// Empties the records but keeps the pointers to them. The state in memory is not touched, and
// hasMainData needs a later createMainData to become true again.
void SaveStore::clearAll() {
    main_->clear();
    for (Record* so : sectionRecords_)
        if (so) so->clear();
}

// ---------------------------------------------------------------------------------------------
// The main record

void SaveStore::writeInt(const char* key, int value) {
    main_->set(key, value);
    main_->flush();
}

// Reads the record, not the state: a missing, zero or negative speed gives 2, and one above
// TEXT_SPEED_MAX gives TEXT_SPEED_MAX.
int SaveStore::storedTextSpeed() const {
    const int stored = StoredValues::intOr(main_->get("textSpeed"), 0);
    return stored > 0 ? std::min(stored, GameState::TEXT_SPEED_MAX) : 2;
}

// Loads over the values already in s. Fields read with minimum 1 take only a stored value of 1 or
// more, so whatever s held before shows through when the record has nothing to say.
void SaveStore::loadMainData(GameState& s) const {
    const Record& so = *main_;
    takeAtLeast(so, "opFlg", 1, s.opFlg);
    takeAtLeast(so, "textSpeed", 0, s.textSpeed);
    s.textSpeed = std::min(s.textSpeed, GameState::TEXT_SPEED_MAX);
    takeAtLeast(so, "gameStartFlg", 1, s.gameStartFlg);
    takeAtLeast(so, "tutoFlg", 0, s.tutoFlg);
    takeAtLeast(so, "itemTutoFlg", 0, s.itemTutoFlg);
    takeAtLeast(so, "dataReleaseFlg", 1, s.dataReleaseFlg);
    takeAtLeast(so, "firstEndPopFlg", 1, s.firstEndPopFlg);
    takeAtLeast(so, "startPopFlg", 1, s.startPopFlg);
    takeAtLeast(so, "reviewFlg", 1, s.reviewFlg);
    takeAtLeast(so, "reviewAnke", 1, s.reviewAnke);
    takeAtLeast(so, "lastSectionNo", 0, s.lastSectionNo);
    // Read into a local first, because takeAtLeast checks only the lower bound: a position of
    // SEQUENCE_NUM_MAX or more is then dropped whole and s keeps its own.
    int seq = s.sequenceNo;
    takeAtLeast(so, "sequenceNo", 1, seq);
    if (seq < GameState::SEQUENCE_NUM_MAX) s.sequenceNo = seq;
    // The fixed lengths matter: savePlayData, loadPlayData and lastCompletePosition check a
    // position only against SEQUENCE_NUM_MAX before indexing this array. The fill of -1 names no
    // section.
    s.sequenceArray = StoredValues::ints(so.get("sequenceArray"), GameState::SEQUENCE_NUM_MAX, -1);
    s.stillClearFlg = StoredValues::ints(so.get("stillClearFlg"), GameState::STILL_NUM, 0);
    s.badEndClearFlg = StoredValues::ints(so.get("badEndClearFlg"), GameState::BAD_END_NUM, 0);
    s.endClearFlg = StoredValues::ints(so.get("endClearFlg"), GameState::END_NUM, 0);
    s.endReviewPopFlg = StoredValues::ints(so.get("endReviewPopFlg"), GameState::END_NUM, 0);
    s.secInFlgArray = StoredValues::ints(so.get("secInFlgArray"), GameState::SECTION_NUM, 0);
    // Unlike the fields above, this one falls back to 0 and not to the value in s.
    s.loadOptionNGFlg = StoredValues::intOr(so.get("loadOptionNGFlg"), 0);
    items_.loadItem(*main_);
}

// Only sets the keys; the caller flushes once, after its other values.
void SaveStore::writeProgressArrays(const GameState& s) {
    Record& so = *main_;
    so.set("sequenceArray", s.sequenceArray);
    so.set("stillClearFlg", s.stillClearFlg);
    so.set("badEndClearFlg", s.badEndClearFlg);
    so.set("endClearFlg", s.endClearFlg);
    so.set("endReviewPopFlg", s.endReviewPopFlg);
    so.set("secInFlgArray", s.secInFlgArray);
}

// Starts the main record over from s. Keys not written here, such as textSpeed and tutoFlg, are
// gone until their own savers run, and until then loadMainData keeps the state's values for them.
void SaveStore::createMainData(const GameState& s) {
    main_ = &store_.open(AdContext::appName);
    Record& so = *main_;
    dropAllKeys(so);  // created anew: only the keys a new record holds
    so.set("initFlg", 1);
    so.set("opFlg", s.opFlg);
    so.set("gameStartFlg", s.gameStartFlg);
    so.set("lastSectionNo", s.lastSectionNo);
    so.set("sequenceNo", s.sequenceNo);
    writeProgressArrays(s);
    items_.initSoData(so);
    so.flush();
}

void SaveStore::saveSequenceNo(const GameState& s) { writeInt("sequenceNo", s.sequenceNo); }

// Moves the stored flag only from 0 to 1; in other cases nothing is written or flushed.
void SaveStore::saveGameStartFlg(const GameState& s) {
    if (StoredValues::intOr(main_->get("gameStartFlg"), 0) == 0 && s.gameStartFlg == 1) writeInt("gameStartFlg", 1);
}

// Records that position seq is in the current section, then saves that section's snapshot. With
// seq 4 in section 12, sequenceArray[4] becomes 12 and the state goes into section 12's record.
// Snapshots belong to sections, so two positions in the same section share the latest one. False
// can also mean that the section has no record, in which case the position has still been stored.
bool SaveStore::savePlayData(GameState& s, int seq) {
    if (seq < 0 || seq >= GameState::SEQUENCE_NUM_MAX) return false;
    s.sequenceArray[size_t(seq)] = s.sectionNo;
    main_->set("sequenceArray", s.sequenceArray);
    main_->flush();
    return saveSectionData(s, s.sectionNo);
}

// The reverse of savePlayData. sequenceNo moves to seq before the snapshot is looked up, so it
// stays moved even when the position has no section record and the result is false.
bool SaveStore::loadPlayData(GameState& s, int seq) {
    if (seq < 0 || seq >= GameState::SEQUENCE_NUM_MAX) return false;
    s.sequenceNo = seq;
    return loadSectionData(s, s.sequenceArray[size_t(seq)]);
}

// A stored position whose snapshot is missing, damaged (set aside, so empty) or unfinished (no
// initFlg) cannot be resumed: the start-up takes the last complete position before it, rather
// than the prologue. (Within a run, an empty position is the live state's own: left alone.)
int SaveStore::lastCompletePosition(const GameState& s, int seq) const {
    if (seq < 0 || seq >= GameState::SEQUENCE_NUM_MAX) return seq;
    // An unfilled position holds -1, for which sectionRecord gives null, so it counts as
    // incomplete.
    auto complete = [&](int n) {
        const Record* so = sectionRecord(s.sequenceArray[size_t(n)]);
        return so && StoredValues::intOr(so->get("initFlg"), 0) >= 1;
    };
    if (complete(seq)) return seq;
    // Walks back to the nearest complete position: if 5 and 4 have no snapshot and 3 has one, the
    // answer is 3. Only the number is returned; neither s nor the records change.
    for (int n = seq - 1; n >= 0; --n) {
        if (!complete(n)) continue;
        std::fprintf(stderr, "tavro: the saved position %d (section %d) has no complete snapshot; going on from "
                     "position %d (section %d)\n", seq, s.sequenceArray[size_t(seq)], n, s.sequenceArray[size_t(n)]);
        return n;
    }
    // Nothing complete was found, so the caller gets its own position back.
    return seq;
}

void SaveStore::setTextSpeed(const GameState& s) { writeInt("textSpeed", s.textSpeed); }

void SaveStore::saveTutoFlg(const GameState& s) { writeInt("tutoFlg", s.tutoFlg); }

void SaveStore::saveItemTutoFlg(const GameState& s) { writeInt("itemTutoFlg", s.itemTutoFlg); }

void SaveStore::saveFirstEndPopFlg(const GameState& s) { writeInt("firstEndPopFlg", s.firstEndPopFlg); }

void SaveStore::saveStartPopFlg(const GameState& s) { writeInt("startPopFlg", s.startPopFlg); }

void SaveStore::saveDataReleaseFlg(const GameState& s) { writeInt("dataReleaseFlg", s.dataReleaseFlg); }

void SaveStore::saveReviewFlg(const GameState& s) { writeInt("reviewFlg", s.reviewFlg); }

void SaveStore::saveReviewAnke(const GameState& s) { writeInt("reviewAnke", s.reviewAnke); }

void SaveStore::saveLoadOptionNG(const GameState& s) { writeInt("loadOptionNGFlg", s.loadOptionNGFlg); }

bool SaveStore::saveStillClear(GameState& s, int stillNo) {
    return setOnce(*main_, "stillClearFlg", s.stillClearFlg, stillNo);
}

bool SaveStore::saveBadEndClear(GameState& s, int badEndNo) {
    return setOnce(*main_, "badEndClearFlg", s.badEndClearFlg, badEndNo);
}

bool SaveStore::saveEndClear(GameState& s, int endNo) { return setOnce(*main_, "endClearFlg", s.endClearFlg, endNo); }

bool SaveStore::saveEndReviewFlg(GameState& s, int endNo) {
    return setOnce(*main_, "endReviewPopFlg", s.endReviewPopFlg, endNo);
}

// Unlike the setOnce savers, this writes and returns true even when the flag was already set;
// false means only a section number out of range.
bool SaveStore::saveSecInFlg(GameState& s, int secNo) {
    if (secNo < 0 || secNo >= GameState::SECTION_NUM) return false;
    s.secInFlgArray[size_t(secNo)] = 1;
    main_->set("secInFlgArray", s.secInFlgArray);
    main_->flush();
    return true;
}

// ---------------------------------------------------------------------------------------------
// The section records

void SaveStore::createGameData() {
    // Opens the record of each section that has a class, named with the app name, "sec" and the
    // number, as in "sec12". The other entries stay null, which makes saving, clearing and loading
    // those sections return false.
    sectionRecords_.assign(GameState::SECTION_NUM, nullptr);
    for (int n = 0; n < GameState::SECTION_NUM; ++n)
        if (sections_.has(sectionClassName(n)))
            sectionRecords_[size_t(n)] = &store_.open(AdContext::appName + "sec" + std::to_string(n));
}

bool SaveStore::saveSectionData(const GameState& s, int secNo) {
    Record* so = sectionRecord(secNo);
    return so && saveGameData(s, so);
}

bool SaveStore::clearSectionData(GameState& s, int secNo) {
    Record* so = sectionRecord(secNo);
    return so && clearGameData(s, so);
}

bool SaveStore::loadSectionData(GameState& s, int secNo) {
    Record* so = sectionRecord(secNo);
    if (!so) return false;
    // An empty snapshot is filled before it is read. The clear puts chapterNo, sectionNo and the
    // two mode fields of s back to their start values; the save then writes s over the record's
    // defaults, so the gauges, chats and kidokuMemory come from the state in play. After the load
    // sectionNo is -1.
    if (StoredValues::intOr(so->get("initFlg"), 0) < 1) {
        clearSectionData(s, secNo);
        saveSectionData(s, secNo);
    }
    loadGameData(s, so);
    return true;
}

bool SaveStore::saveGameData(const GameState& s, Record* so) {
    if (!so) return false;
    so->set("chapterNo", s.chapterNo);
    so->set("sectionNo", s.sectionNo);
    so->set("gaugePoint", s.gaugePoint);
    so->set("gaugeAddPoint", s.gaugeAddPoint);
    writeChat(*so, 1, s.talkDataArray1);
    writeChat(*so, 2, s.talkDataArray2);
    so->set("kidokuMemory", s.kidokuMemory);
    so->set("smaphoModeStat", s.smaphoModeStat);
    so->set("gaugeModeStat", s.gaugeModeStat);
    flags_.saveFlag(*so);
    // Set after the values it vouches for; loadSectionData and lastCompletePosition take a
    // snapshot as complete by this mark.
    so->set("initFlg", 1);
    so->flush();
    return true;
}

// Gives the record its starting values but resets only four fields of s: chapterNo, sectionNo and
// the two mode fields. The gauges and chats in memory stay as they were.
bool SaveStore::clearGameData(GameState& s, Record* so) {
    if (!so) return false;
    so->clear();
    s.chapterNo = 0;
    s.sectionNo = -1;
    so->set("chapterNo", s.chapterNo);
    so->set("sectionNo", s.sectionNo);
    so->set("modeFlg", 0);
    so->set("exp", 0);
    so->set("gaugePoint", GameState::GAUGE_DEFAULT_ARRAY);
    so->set("gaugeAddPoint", std::array<int, 2>{0, 0});
    // These keys carry no chat number, while readChat looks for numbered ones, so reading a
    // freshly cleared record leaves the chats in memory alone.
    so->set("td_MsgArray", json::array({"", json::array(), json::array()}));
    so->set("td_ChNoArray", json::array({json::array(), json::array(), json::array()}));
    so->set("td_kidokuFlgArray", json::array({json::array(), json::array(), json::array()}));
    so->set("kidokuMemory", json::array());
    s.gaugeModeStat = GameState::CHARA_NO_KANO;
    s.smaphoModeStat = GameState::CHARA_NO_KANO;
    so->set("gaugeModeStat", s.gaugeModeStat);
    so->set("smaphoModeStat", s.smaphoModeStat);
    flags_.initSoData(*so);
    so->set("initFlg", 1);
    so->flush();
    return true;
}

bool SaveStore::loadGameData(GameState& s, Record* so) {
    if (!so) return false;
    // Through loadSectionData the mark is already set by now, so this covers a record passed in
    // directly.
    if (StoredValues::intOr(so->get("initFlg"), 0) <= 0) clearGameData(s, so);
    takeAtLeast(*so, "chapterNo", 0, s.chapterNo);
    // The minimum is -1 because a cleared record stores that for no section; the next line caps
    // the other end at the last section.
    takeAtLeast(*so, "sectionNo", -1, s.sectionNo);
    s.sectionNo = std::min(s.sectionNo, GameState::SECTION_NUM - 1);
    // A gauge holds 0 to 100 and a forecast can move it at most end to end; a damaged record's
    // values beyond that would overflow when the points are added.
    const auto gauges = StoredValues::ints(so->get("gaugePoint"), 2, 0);
    const auto adds = StoredValues::ints(so->get("gaugeAddPoint"), 2, 0);
    constexpr int span = GameState::GAUGE_MAX - GameState::GAUGE_MIN;
    // With gauges from 0 to 100, a stored point of 250 becomes 100 and a stored forecast of -400
    // becomes -100.
    for (size_t i = 0; i < s.gaugePoint.size(); ++i) {
        s.gaugePoint[i] = std::clamp(gauges[i], GameState::GAUGE_MIN, GameState::GAUGE_MAX);
        s.gaugeAddPoint[i] = std::clamp(adds[i], -span, span);
    }
    takeAtLeast(*so, "smaphoModeStat", 0, s.smaphoModeStat);
    takeAtLeast(*so, "gaugeModeStat", 0, s.gaugeModeStat);
    readChat(*so, 1, s.talkDataArray1);
    readChat(*so, 2, s.talkDataArray2);
    // Asked for at full length with zeros as the fill, since a cleared record stores an empty
    // array here.
    s.kidokuMemory = StoredValues::ints(so->get("kidokuMemory"), GameState::CHARA_NUM + 1, 0);
    // The flags are held by the manager and not by s, so loading a section changes the manager's
    // state as well.
    flags_.loadFlag(*so);
    return true;
}

}  // namespace tavro
