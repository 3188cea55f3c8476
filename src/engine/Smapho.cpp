/*
 * Holds the phone's three screens together and keeps the chats they show in step with the game
 * state. _init must run before messages are added, since it fetches the chat lists and read marks
 * from Main; until then chat returns null and additions are dropped. A change to a chat goes into
 * the shared lists first, then the talk page and the list are reloaded from them. pageNo records
 * which screen the open and close calls have moved to.
 */
#include "engine/Smapho.h"

#include "assets/AssetLibrary.h"
#include "engine/PhoneListPage.h"
#include "engine/PhonePhonePage.h"
#include "engine/PhonePop.h"
#include "engine/PhoneTalkPage.h"
#include "shell/Main.h"

namespace tavro {

namespace {

// Throws when the child is missing or of another type, so the pointers set in the constructor are
// used without null checks afterwards.
template <class T>
T* needChild(const Container& owner, std::string_view name) {
    if (T* c = owner.child<T>(name)) return c;
    throw AssetError("Smapho: no child '" + std::string(name) + "' of the expected kind");
}

}  // namespace

Smapho::Smapho(ClipInit init) : Clip(std::move(init)) {
    haikei = needChild<DisplayObject>(*this, "haikei");
    list_mc = needChild<PhoneListPage>(*this, "list_mc");
    phone_mc = needChild<PhonePhonePage>(*this, "phone_mc");
    ss_mc = needChild<Clip>(*this, "ss_mc");
    talk_mc = needChild<PhoneTalkPage>(*this, "talk_mc");
    list_page = list_mc;
    talk_page = talk_mc;
    phone_page = phone_mc;
    // The screenshot effect rests on its empty frame 1 and plays once from frame 2.
    ss_mc->addFrameScript(1, [clip = ss_mc] { clip->stop(); });
    ss_mc->addFrameScript(ss_mc->totalFrames(), [clip = ss_mc] { clip->gotoAndStop(1); });
}

void Smapho::_init(Main& main, GameScene& scene, PhonePop& phonePop) {
    this->main = &main;
    this->scene = &scene;
    this->phonePop = &phonePop;
    talkDataArray1 = &main.state().talkDataArray1;
    talkDataArray2 = &main.state().talkDataArray2;
    kidokuMemory = &main.state().kidokuMemory;
    list_page->_init(*this);
    talk_page->_init(*this);
    phone_page->_init(main, scene, *this);
}

void Smapho::_remove() {
    list_page->_remove();
    talk_page->_remove();
    phone_page->_remove();
}

void Smapho::_open() { list_page->_reload(); }

// Null for a number other than the two characters; callers take that as nothing to do.
std::vector<TalkData>* Smapho::chat(int charaNo) const {
    if (charaNo == CHARA_KANO) return talkDataArray1;
    if (charaNo == CHARA_GAL) return talkDataArray2;
    return nullptr;
}

// A restored mark list may be short; it is made whole before a mark is written.
void Smapho::setReadMark(int charaNo, int mark) {
    if (!kidokuMemory) return;
    // Marks are indexed by character number, 1 or 2, so three entries are needed and slot 0 is not
    // written here.
    if (kidokuMemory->size() < size_t(CHARA_NUM + 1)) kidokuMemory->resize(CHARA_NUM + 1, 0);
    (*kidokuMemory)[size_t(charaNo)] = mark;
}

// With oreFlg 0 the message comes from charaNo; otherwise it is the player's own, stored under 0,
// and a charaNo of 0 then means the chat of the talk page.
void Smapho::addTalkData(int charaNo, int oreFlg, const std::string& msg) {
    if (oreFlg == 0) {
        std::vector<TalkData>* talks = chat(charaNo);
        if (!talks) return;
        // Everything before the new message now counts as read by its sender.
        kidokuTalkData(charaNo);
        // Added after the mark is set: with three messages in the chat the mark becomes 2, and the
        // new one at index 3 lies beyond it.
        talks->push_back(TalkData{charaNo, msg, 0});
    } else {
        std::vector<TalkData>* talks = chat(charaNo == 0 ? talk_page->getPageCharaNo() : charaNo);
        if (!talks) return;
        talks->push_back(TalkData{0, msg, 0});
    }
    if (talk_page->isActive()) talk_page->_reload();
    list_page->_reload();
}

void Smapho::kidokuTalkData(int pageCharaNo) {
    std::vector<TalkData>* talks = chat(pageCharaNo);
    if (!talks) return;
    // The index of the last message, so -1 for an empty chat.
    const int mark = int(talks->size()) - 1;
    setReadMark(pageCharaNo, mark);
    talk_page->kidokuTalk(pageCharaNo, mark);
}

// pageChara 0 clears both chats; another number clears just that character's.
void Smapho::clearTalkData(int pageChara) {
    for (int c = CHARA_KANO; c <= CHARA_NUM; ++c) {
        if (pageChara != 0 && pageChara != c) continue;
        if (std::vector<TalkData>* talks = chat(c)) talks->clear();
        setReadMark(c, 0);
    }
    if (talk_page->isActive()) talk_page->_reload(1);
    list_page->_reload();
}

void Smapho::openTalkPage(int charaNo, int animeFlg) {
    closePhonePage();
    // The chat is already open, so it is not reloaded; closePhonePage has set pageNo back to
    // PAGE_TALK by now.
    if (talk_page->isOpened() && talk_page->getPageCharaNo() == charaNo) return;
    if (isChara(charaNo)) {
        talk_page->_open(charaNo, animeFlg);
        talk_page->_reload(1);
        pageNo = PAGE_TALK;
    }
    list_page->_reload();
    if (phonePop) phonePop->stopAd();
}

void Smapho::closeTalkPage(int animeFlg) {
    talk_page->_close(animeFlg);
    pageNo = PAGE_LIST;
}

void Smapho::openPhonePage(int charaNo) {
    if (isChara(charaNo)) {
        phone_page->_open(charaNo);
        pageNo = PAGE_PHONE;
    }
    phone_page->setPhoneStat(PhonePhonePage::STAT_DEFAULT);
    if (phonePop) phonePop->stopAd();
}

void Smapho::closePhonePage() {
    phone_page->_close();
    pageNo = PAGE_TALK;
}

// Unlike openPhonePage, this passes charaNo on unchecked and leaves pageNo as it is.
void Smapho::setPhoneStat(int phoneStat, int charaNo, int oreActionFlg) {
    phone_page->_open(charaNo);
    phone_page->setPhoneStat(phoneStat, oreActionFlg);
}

// Starts past the resting frame 1; the script on the last frame brings the clip back there.
void Smapho::dispScreenShot() { ss_mc->gotoAndPlay(2); }

void Smapho::play_loop() { talk_page->play_loop(); }

}  // namespace tavro
