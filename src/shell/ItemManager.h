#pragma once
// The evidence items the player carries: 11 slots, held items first in the order gained,
// no item twice. Items belong to the whole game and live in the main record only, so a jump
// back or a retry leaves them as they are.
#include <vector>

namespace tavro {

class Record;

class ItemManager {
public:
    static constexpr int ITEM_PANEL_MAX = 11;
    static constexpr int ITEM_NONE = 0;
    static constexpr int ITEM_MAX_NO = 10;  // item numbers run 1..10

    static ItemManager& getInstance();
    // Only getInstance() makes the instance; any other construction fails.
    ItemManager();

    bool addItem(int itemNo);
    bool delItem(int itemNo);  // always false, as callers expect
    void delAllItem();
    bool isExistItem(int itemNo) const;
    // The live slots, not a copy.
    std::vector<int>& getItemArray() { return itemArray; }

    void saveItem(Record& record) const;
    void loadItem(Record& record);
    void initSoData(Record& record);

    std::vector<int> itemArray = std::vector<int>(ITEM_PANEL_MAX, ITEM_NONE);

private:
    struct Token {};
    explicit ItemManager(Token) {}
};

}  // namespace tavro
