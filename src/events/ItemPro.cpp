/*
 * Looks up item texts and question answers in constant tables indexed by number, and gives a
 * fallback for a number outside them. It holds no state, so the calls can come in any order.
 */
#include "events/ItemPro.h"

#include <array>

namespace tavro {

namespace {

// The position is the item number, so the order must follow the ITEM_ constants. A forgotten entry
// would still compile but leave a null pointer at the end, which cannot become a std::string.
constexpr std::array<const char*, ItemPro::ITEM_NUM> kNames = {
    "",
    "聊天的截图",
    "学生证",
    "工资明细表",
    "充满回忆的照片",
    "第二双黑袜子",
    "备忘本",
    "碎纸片",
    "蛋包饭的饭票",
    "纸条:账号ID",
    "小盒子",
};

constexpr std::array<const char*, ItemPro::ITEM_NUM> kSetsumei = {
    "还没有获得任何证物",
    "[俺]在深夜的房间里截下的聊天记录，是她发错了人的道歉。",
    "社团的学妹在活动室的储物柜后面捡到、交给[俺]的学生证，是学长的。",
    "[俺]在咖啡店后门的纸箱里发现的工资明细表。",
    "[俺]在购物中心的相册店里找回的一张充满回忆的照片。",
    "[俺]在她房间的纸箱里发现的第二双黑袜子，是男式的。",
    "[俺]在社团活动室的桌上找到的备忘本，写满了日程。",
    "[俺]从车站咖啡店的垃圾桶里捡回的碎纸片，拼起来是她写的卡片。",
    "[俺]在商店街捡到的电影票背面，订着的蛋包饭饭票。",
    "购物中心里有人递给[俺]的纸条，上面写着一个账号ID。",
    "她在购物中心门口的长椅上留给[俺]的小盒子，里面是一条男式手链。",
};

// The right item of item question k, for k = section - 601.
constexpr std::array<int, 5> kQuestionItems = {
    ItemPro::ITEM_SS, ItemPro::ITEM_IDCARD, ItemPro::ITEM_SOCKS, ItemPro::ITEM_GOMI, ItemPro::ITEM_KOBAKO,
};

// Guards both text tables, which is why they share the size ITEM_NUM.
bool inTable(int itemNo) { return itemNo >= 0 && itemNo < ItemPro::ITEM_NUM; }

}  // namespace

std::string ItemPro::getItemName(int itemNo) { return inTable(itemNo) ? kNames[itemNo] : ""; }

std::string ItemPro::getItemSetsumei(int itemNo) {
    return inTable(itemNo) ? kSetsumei[itemNo] : kSetsumei[ITEM_NONE];
}

int ItemPro::getQuestionItemNo(int sectionNo) {
    if (sectionNo < ITEM_Q_SECTION_FIRST || sectionNo > ITEM_Q_SECTION_LAST) return ITEM_NONE;
    // Section 603 gives index 2, ITEM_SOCKS. A further question needs both ITEM_Q_SECTION_LAST and
    // the table extended.
    return kQuestionItems[sectionNo - ITEM_Q_SECTION_FIRST];
}

}  // namespace tavro
