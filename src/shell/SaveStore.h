#pragma once
// The saved game on disk: maps a GameState to and from the main record ("tavro") and the section
// records ("tavrosecN", one for each section the story has), together with the flags and items
// those records carry. Every save flushes; the store's writer thread takes it from there.
//
// Reads never trust the record: a key is taken only when present and within its bound, and
// arrays are brought to their lengths, so a damaged record cannot index past the live state.
#include <vector>

#include "shell/GameState.h"
#include "shell/SectionClasses.h"

namespace tavro {

class FlagManager;
class ItemManager;
class Record;
class RecordStore;

class SaveStore {
public:
    // Opens the main record; one never initialised counts as empty, even for the settings read
    // before it is created anew.
    SaveStore(RecordStore& store, const SectionClasses& sections, FlagManager& flags, ItemManager& items);
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    Record& mainRecord() const { return *main_; }
    // A section's record; null for a number out of range or a section the story does not have.
    Record* sectionRecord(int secNo) const;
    // Whether the main record holds a game saved by an earlier run.
    bool hasMainData() const;

    // The main record.
    int storedTextSpeed() const;
    void loadMainData(GameState& s) const;
    void createMainData(const GameState& s);
    void saveSequenceNo(const GameState& s);
    // The first start of a game, written once.
    void saveGameStartFlg(const GameState& s);
    bool savePlayData(GameState& s, int seq);
    bool loadPlayData(GameState& s, int seq);
    // The position to resume at: seq, or the last complete one before it when seq has no
    // complete snapshot.
    int lastCompletePosition(const GameState& s, int seq) const;
    void setTextSpeed(const GameState& s);
    void saveTutoFlg(const GameState& s);
    void saveItemTutoFlg(const GameState& s);
    void saveFirstEndPopFlg(const GameState& s);
    void saveStartPopFlg(const GameState& s);
    void saveDataReleaseFlg(const GameState& s);
    void saveReviewFlg(const GameState& s);
    void saveReviewAnke(const GameState& s);
    void saveLoadOptionNG(const GameState& s);
    // Each sets its flag once and writes the array: false when out of range or already set.
    bool saveStillClear(GameState& s, int stillNo);
    bool saveBadEndClear(GameState& s, int badEndNo);
    bool saveEndClear(GameState& s, int endNo);
    bool saveEndReviewFlg(GameState& s, int endNo);
    // Marks a section visited; false when out of range.
    bool saveSecInFlg(GameState& s, int secNo);

    // The section records: a snapshot of the position in play, its chats and flags. Clearing
    // resets the position and the modes of the live state along with the record.
    void createGameData();
    bool saveSectionData(const GameState& s, int secNo);
    bool clearSectionData(GameState& s, int secNo);
    bool loadSectionData(GameState& s, int secNo);
    bool saveGameData(const GameState& s, Record* so);
    bool clearGameData(GameState& s, Record* so);
    bool loadGameData(GameState& s, Record* so);

    // Empties the main record and every section record (the data reset).
    void clearAll();

private:
    void writeProgressArrays(const GameState& s);
    void writeInt(const char* key, int value);

    RecordStore& store_;
    const SectionClasses& sections_;
    FlagManager& flags_;
    ItemManager& items_;
    Record* main_ = nullptr;
    std::vector<Record*> sectionRecords_ = std::vector<Record*>(GameState::SECTION_NUM, nullptr);
};

}  // namespace tavro
