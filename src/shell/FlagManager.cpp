#include "shell/FlagManager.h"

#include "services/Record.h"
#include "shell/IllegalOperationError.h"
#include "shell/StoredValues.h"

namespace tavro {

FlagManager& FlagManager::getInstance() {
    static FlagManager instance{Token{}};
    return instance;
}

FlagManager::FlagManager() {
    throw IllegalOperationError("Please call \"FlagManager.getInstance()\" to get the instance.");
}

void FlagManager::setObjStat(const std::string& key, int stat) {
    for (size_t i = 0; i < dicKeyArray.size(); ++i) {
        if (dicKeyArray[i] == key) {
            dicStatArray[i] = stat;
            return;
        }
    }
    dicKeyArray.push_back(key);
    dicStatArray.push_back(stat);
}

int FlagManager::getObjStat(const std::string& key) const {
    for (size_t i = 0; i < dicKeyArray.size(); ++i)
        if (dicKeyArray[i] == key) return dicStatArray[i];
    return 0;
}

bool FlagManager::hasKey(const std::string& key) const {
    for (const auto& k : dicKeyArray)
        if (k == key) return true;
    return false;
}

void FlagManager::delAllObjStat() {
    dicKeyArray.clear();
    dicStatArray.clear();
}

void FlagManager::saveFlag(Record& record) const {
    record.set("dicKeyArray", dicKeyArray);
    record.set("dicStatArray", dicStatArray);
    record.flush();
}

void FlagManager::loadFlag(Record& record) {
    if (StoredValues::intOr(record.get("initFlg"), 0) <= 0) {
        saveFlag(record);
        return;
    }
    // A damaged record may hold lists of different lengths or odd entries: keep the pairs
    // that make sense, in order, and never the same key twice.
    const auto keys = StoredValues::strings(record.get("dicKeyArray"));
    const auto stats = StoredValues::ints(record.get("dicStatArray"));
    delAllObjStat();
    for (size_t i = 0; i < keys.size() && i < stats.size(); ++i) {
        if (!hasKey(keys[i])) {
            dicKeyArray.push_back(keys[i]);
            dicStatArray.push_back(stats[i]);
        }
    }
}

void FlagManager::initSoData(Record& record) {
    delAllObjStat();
    saveFlag(record);
}

}  // namespace tavro
