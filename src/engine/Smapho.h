#pragma once
// The phone inside the messenger popup: the chat list, the chat page and the call screen, and the chats they show.
#include <string>
#include <vector>

#include "display/Clip.h"
#include "shell/TalkData.h"

namespace tavro {

class GameScene;
class Main;
class PhoneListPage;
class PhonePhonePage;
class PhonePop;
class PhoneTalkPage;

class Smapho : public Clip {
public:
    static constexpr int PAGE_LIST = 0;
    static constexpr int PAGE_TALK = 1;
    static constexpr int PAGE_PHONE = 2;
    static constexpr int CHARA_NUM = 2;
    static constexpr int CHARA_KANO = 1;
    static constexpr int CHARA_GAL = 2;

    explicit Smapho(ClipInit init);

    void _init(Main& main, GameScene& scene, PhonePop& phonePop);
    void _remove();
    void _open();
    void addTalkData(int charaNo, int oreFlg, const std::string& msg);
    void kidokuTalkData(int pageCharaNo);
    void clearTalkData(int pageChara = 0);
    void openTalkPage(int charaNo, int animeFlg = 0);
    void closeTalkPage(int animeFlg = 0);
    void openPhonePage(int charaNo);
    void closePhonePage();
    void setPhoneStat(int phoneStat, int charaNo = 0, int oreActionFlg = 0);
    void dispScreenShot();
    void play_loop();

    // Editor children.
    DisplayObject* haikei = nullptr;
    PhoneListPage* list_mc = nullptr;
    PhonePhonePage* phone_mc = nullptr;
    Clip* ss_mc = nullptr;
    PhoneTalkPage* talk_mc = nullptr;

    Main* main = nullptr;
    GameScene* scene = nullptr;
    PhonePop* phonePop = nullptr;
    int pageNo = PAGE_LIST;
    PhoneListPage* list_page = nullptr;
    PhoneTalkPage* talk_page = nullptr;
    PhonePhonePage* phone_page = nullptr;
    // Main's chats and read marks, shared: Main owns them and keeps them in place for the
    // scene's lifetime, so every message added here is part of its game state.
    std::vector<TalkData>* talkDataArray1 = nullptr;
    std::vector<TalkData>* talkDataArray2 = nullptr;
    std::vector<int>* kidokuMemory = nullptr;

private:
    static bool isChara(int charaNo) { return charaNo == CHARA_KANO || charaNo == CHARA_GAL; }
    std::vector<TalkData>* chat(int charaNo) const;
    void setReadMark(int charaNo, int mark);
};

}  // namespace tavro
