#pragma once
// The messenger's chat list: one row per chat with its last message, cut to a few characters,
// and an unread mark; the placeholder that gives the feed ad its rectangle.
#include <string>
#include <vector>

#include "display/Clip.h"
#include "shell/TalkData.h"

namespace tavro {

class Smapho;
class TextField;

class PhoneListPage : public Clip {
public:
    // In UTF-16 units; longer messages are cut and end in "...".
    static constexpr int DISP_TEXT_LENGTH = 11;

    explicit PhoneListPage(ClipInit init);

    void _init(Smapho& parentMC);
    void _remove() {}
    void _reload();

    // The text a row shows for a message.
    static std::string dispText(const std::string& msg);

    // Editor children.
    DisplayObject* ad_dummy = nullptr;
    Clip* list1 = nullptr;
    Clip* list2 = nullptr;
    DisplayObject* waku5 = nullptr;

    Smapho* parentMC = nullptr;
    std::vector<TalkData>* talkDataArray1 = nullptr;
    std::vector<TalkData>* talkDataArray2 = nullptr;

private:
    void reloadRow(Clip& row, int charaNo, const std::vector<TalkData>* talks);
};

}  // namespace tavro
