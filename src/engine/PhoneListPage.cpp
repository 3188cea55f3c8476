/*
 * Fills the two chat rows from message lists that it shares with the phone by pointer. The
 * constructor finds the parts and rejects an incomplete clip, _init takes the pointers, and
 * _reload redraws both rows from the lists as they stand. Run _reload again after a change to a
 * chat, as nothing here watches the lists.
 */
#include "engine/PhoneListPage.h"

#include "assets/AssetLibrary.h"
#include "engine/Smapho.h"
#include "shell/Main.h"
#include "text/TextField.h"
#include "text/Utf16.h"

namespace tavro {

namespace {

template <class T>
T* needChild(const Container& owner, std::string_view name) {
    if (T* c = owner.child<T>(name)) return c;
    throw AssetError("PhoneListPage: no child '" + std::string(name) + "' of the expected kind");
}

}  // namespace

PhoneListPage::PhoneListPage(ClipInit init) : Clip(std::move(init)) {
    ad_dummy = needChild<DisplayObject>(*this, "ad_dummy");
    list1 = needChild<Clip>(*this, "list1");
    list2 = needChild<Clip>(*this, "list2");
    waku5 = child("waku5");
    for (Clip* row : {list1, list2}) {
        needChild<TextField>(*row, "msg_text");
        needChild<DisplayObject>(*row, "midoku_mark");
        row->stop();
    }
}

void PhoneListPage::_init(Smapho& parentMC) {
    this->parentMC = &parentMC;
    talkDataArray1 = parentMC.talkDataArray1;
    talkDataArray2 = parentMC.talkDataArray2;
    _reload();
}

std::string PhoneListPage::dispText(const std::string& msg) {
    // Eleven units pass whole; twelve become the first eleven plus three dots, so a cut text is
    // longer than the limit.
    if (utf::utf16Length(msg) <= size_t(DISP_TEXT_LENGTH)) return msg;
    return utf::utf16Substr(msg, 0, DISP_TEXT_LENGTH) + "...";
}

void PhoneListPage::_reload() {
    reloadRow(*list1, Smapho::CHARA_KANO, talkDataArray1);
    reloadRow(*list2, Smapho::CHARA_GAL, talkDataArray2);
    list1->setVisible(true);
    // The second row is filled above even while hidden, and this mode alone shows it. Without a
    // parent it stays hidden.
    const bool galMode = parentMC && parentMC->main && parentMC->main->state().smaphoModeStat == Main::CHARA_NO_GAL;
    list2->setVisible(galMode);
}

void PhoneListPage::reloadRow(Clip& row, int charaNo, const std::vector<TalkData>* talks) {
    row.gotoAndStop(charaNo);
    // Rows are plain library clips: their parts are found by name.
    auto* text = row.child<TextField>("msg_text");
    DisplayObject* mark = row.child("midoku_mark");
    // Cleared first, so a chat without messages keeps no text or mark from an earlier fill.
    if (text) text->setText("");
    if (mark) mark->setVisible(false);
    if (!talks || talks->empty()) return;
    const TalkData& last = talks->back();
    if (text) text->setText(dispText(last.msg));
    // Only a message received and not yet seen on the chat page is unread.
    if (mark && last.charaNo != 0 && last.kidokuFlg == 0) mark->setVisible(true);
}

}  // namespace tavro
