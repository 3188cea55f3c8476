#pragma once
// The story's six endings and six bad ends: their numbers, titles and sections, and for each
// ending the sections its replay plays. Which section ends the story is marked in the section
// itself; this table maps a bad end's section to its number and names what the screens show.
// Lookups out of range give "" or -1, since the numbers may come from a damaged store.
#include <array>
#include <string>
#include <string_view>

namespace tavro {

class EndPro {
public:
    static constexpr int BADEND_NUM = 6;
    static constexpr std::array<int, BADEND_NUM> badEndSectionNo{12, 21, 127, 218, 332, 440};
    static constexpr std::array<std::string_view, BADEND_NUM> BAD_END_TITLE{
        "全力无视", "马虎的她", "料理修行中的她", "喜欢动物的她", "哭泣的她", "遗失的小盒子"};

    static constexpr int END_NUM = 6;
    // Route labels: no screen shows them, the ending screen picks its logo by number.
    static constexpr std::array<std::string_view, END_NUM> TITLE1{
        "花心路线", "花心路线", "花心路线", "花心路线", "专一路线", "专一路线"};
    static constexpr std::array<std::string_view, END_NUM> TITLE2{
        "周而复始", "再见了，我的女友", "Tavro", "我是ATM？", "她的真相", "逆转"};

    EndPro() = delete;

    static std::string getTitle1(int endNo);
    static std::string getTitle2(int endNo);
    // -1 when the section is none of the six bad ends.
    static int getBadEndNo(int sctNo);
    static std::string getBadEndTitle(int endNo);
    static int getBadEndSctNo(int badEndNo);
    static std::string getEndTitle(int endNo);
    // Entry index of an ending's replay list: entry 0 is where the replay starts, each later
    // one stands in for the successor the graph names. -1 past the list or for an unknown ending.
    static int getSectionNo(int endNo, int index);
};

}  // namespace tavro
