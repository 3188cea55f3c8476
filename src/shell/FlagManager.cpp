/*
 * Keeps integer flags by string key in two parallel lists, stored in that form in the record, with
 * an index from key to position for quick lookup. Entry i of both lists belongs together and the
 * index must point at it, so the three change together.
 */
#include "shell/FlagManager.h"

#include <algorithm>

#include "services/Record.h"
#include "shell/IllegalOperationError.h"
#include "shell/StoredValues.h"

namespace tavro {

FlagManager& FlagManager::getInstance() {
    static FlagManager instance{Token{}};
    return instance;
}

// Default construction is refused; getInstance() goes through the constructor taking a Token.
FlagManager::FlagManager() {
    throw IllegalOperationError("Please call \"FlagManager.getInstance()\" to get the instance.");
}

void FlagManager::setObjStat(const std::string& key, int stat) {
    // The size before the push is the position a new key will get; an existing key keeps its
    // place.
    auto [it, added] = index_.try_emplace(key, dicKeyArray.size());
    if (!added) {
        dicStatArray[it->second] = stat;
        return;
    }
    dicKeyArray.push_back(key);
    dicStatArray.push_back(stat);
}

int FlagManager::getObjStat(const std::string& key) const {
    auto it = index_.find(key);
    // An unknown key reads the same as a flag set to 0.
    return it == index_.end() ? 0 : dicStatArray[it->second];
}

void FlagManager::delAllObjStat() {
    dicKeyArray.clear();
    dicStatArray.clear();
    index_.clear();
}

void FlagManager::saveFlag(Record& record) const {
    record.set("dicKeyArray", dicKeyArray);
    record.set("dicStatArray", dicStatArray);
    record.flush();
}

void FlagManager::loadFlag(Record& record) {
    // With no positive initFlg, nothing is loaded: the flags in memory are written to the record
    // instead.
    if (StoredValues::intOr(record.get("initFlg"), 0) <= 0) {
        saveFlag(record);
        return;
    }
    // A damaged record may hold lists of different lengths or odd entries: keep the pairs
    // that make sense, in order, and never the same key twice.
    const auto keys = StoredValues::strings(record.get("dicKeyArray"));
    const auto stats = StoredValues::ints(record.get("dicStatArray"));
    delAllObjStat();
    const size_t pairs = std::min(keys.size(), stats.size());
    index_.reserve(pairs);
    for (size_t i = 0; i < pairs; ++i) {
        // The first of a repeated key wins: keys a, b, a with values 1, 2, 3 load as a = 1, b = 2.
        if (index_.try_emplace(keys[i], dicKeyArray.size()).second) {
            dicKeyArray.push_back(keys[i]);
            dicStatArray.push_back(stats[i]);
        }
    }
}

// Empties the flags in memory and in the record alike.
void FlagManager::initSoData(Record& record) {
    delAllObjStat();
    saveFlag(record);
}

}  // namespace tavro
