/*
 * Keeps the held item numbers in one fixed-length list and copies it to and from the main record.
 * Adding, deleting and clearing change only the live list, so a change lasts beyond this run only
 * after saveItem() has written it. Loading fills the list afresh under the same rules that adding
 * and deleting keep.
 */
#include "shell/ItemManager.h"

#include <algorithm>

#include "services/Record.h"
#include "shell/IllegalOperationError.h"
#include "shell/StoredValues.h"

namespace tavro {

ItemManager& ItemManager::getInstance() {
    static ItemManager instance{Token{}};
    return instance;
}

ItemManager::ItemManager() {
    throw IllegalOperationError("Please call \"ItemManager.getInstance()\" to get the instance.");
}

bool ItemManager::addItem(int itemNo) {
    // Turns away 0 as well while a slot is free, because free slots hold 0; with no slot free the
    // search below fails instead.
    if (isExistItem(itemNo)) return false;
    auto empty = std::find(itemArray.begin(), itemArray.end(), ITEM_NONE);
    if (empty == itemArray.end()) return false;
    *empty = itemNo;
    return true;
}

bool ItemManager::delItem(int itemNo) {
    auto held = std::find(itemArray.begin(), itemArray.end(), itemNo);
    if (held == itemArray.end() || itemNo == ITEM_NONE) return false;
    *held = ITEM_NONE;
    // Close the gap so the held items stay at the front, in their order.
    std::stable_partition(itemArray.begin(), itemArray.end(), [](int n) { return n != ITEM_NONE; });
    return false;
}

void ItemManager::delAllItem() { std::fill(itemArray.begin(), itemArray.end(), ITEM_NONE); }

bool ItemManager::isExistItem(int itemNo) const {
    return std::find(itemArray.begin(), itemArray.end(), itemNo) != itemArray.end();
}

void ItemManager::saveItem(Record& record) const {
    record.set("itemArray", itemArray);
    record.flush();
}

void ItemManager::loadItem(Record& record) {
    // A missing or zero initFlg means no game has been set up, so an empty list is written at
    // once.
    if (StoredValues::intOr(record.get("initFlg"), 0) <= 0) {
        delAllItem();
        saveItem(record);
        return;
    }
    // Stored slots as they were, kept packed: numbers outside 1..10 and repeats are dropped.
    delAllItem();
    // Counts the slots filled so far: stored 3, 0, 3, 12, 5 loads as 3, 5 and then empty slots.
    size_t next = 0;
    for (int n : StoredValues::ints(record.get("itemArray"))) {
        if (n < 1 || n > ITEM_MAX_NO || isExistItem(n)) continue;
        if (next == itemArray.size()) break;
        itemArray[next++] = n;
    }
}

void ItemManager::initSoData(Record& record) {
    delAllItem();
    saveItem(record);
}

}  // namespace tavro
