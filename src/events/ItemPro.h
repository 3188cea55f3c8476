#pragma once
// The evidence items: their numbers, names and descriptions, and which item each item question
// of the final interrogation asks for.
#include <string>

namespace tavro {

class ItemPro {
public:
    static constexpr int ITEM_NONE = 0;
    static constexpr int ITEM_SS = 1;
    static constexpr int ITEM_IDCARD = 2;
    static constexpr int ITEM_MEISAI = 3;
    static constexpr int ITEM_PHOTO = 4;
    static constexpr int ITEM_SOCKS = 5;
    static constexpr int ITEM_SCHEDULE = 6;
    static constexpr int ITEM_GOMI = 7;
    static constexpr int ITEM_TICKET = 8;
    static constexpr int ITEM_MEMO = 9;
    static constexpr int ITEM_KOBAKO = 10;
    // Item numbers including 0: the size of both text tables.
    static constexpr int ITEM_NUM = 11;

    // The item questions sit in these sections, one after another.
    static constexpr int ITEM_Q_SECTION_FIRST = 601;
    static constexpr int ITEM_Q_SECTION_LAST = 605;

    // "" for 0 and for a number outside the table.
    static std::string getItemName(int itemNo);
    // The no-item text for 0 and for a number outside the table.
    static std::string getItemSetsumei(int itemNo);
    // The item the item question of this section asks for; ITEM_NONE outside 601 to 605.
    static int getQuestionItemNo(int sectionNo);
};

}  // namespace tavro
