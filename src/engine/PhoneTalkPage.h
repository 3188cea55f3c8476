#pragma once
// The messenger's chat page: one chat as a column of bubbles behind a 300-point window, rebuilt
// from the chat whenever it changes and scrolled to the newest message.
#include <array>
#include <vector>

#include "display/Clip.h"
#include "shell/TalkData.h"

namespace tavro {

class AssetLibrary;
class Smapho;
class TalkContainer;

class PhoneTalkPage : public Clip {
public:
    static constexpr int STAT_CLOSED = 0;
    static constexpr int STAT_OPENING = 1;
    static constexpr int STAT_OPENED = 2;
    // Where the opening animation comes to rest and the closing one ends.
    static constexpr int FRAME_OPENED_NO = 7;
    static constexpr int FRAME_CLOSED_NO = 12;
    static constexpr int CONTAINER_SCROLL_HEIGHT = 300;
    static constexpr int SCROLL_SPEED = 15;

    explicit PhoneTalkPage(ClipInit init);

    void _init(Smapho& parentMC);
    void _remove() {}
    void _open(int charaNo = 0, int animeFlg = 0);
    void call_opened();
    void _close(int animeFlg = 0);
    void call_closed();
    bool isOpened() const { return stat == STAT_OPENED; }
    bool isClosed() const { return stat == STAT_CLOSED; }
    bool isActive() const { return stat != STAT_CLOSED; }
    int getPageCharaNo() const { return pageCharaNo; }
    // Rebuilds the chat shown; openFlg 1 jumps to the newest message instead of scrolling.
    void _reload(int openFlg = 0);
    void kidokuTalk(int pageCharaNo, int kidokuNo);
    void play_loop();

    // Editor children: the chat screen and the column inside it.
    Clip* _in = nullptr;
    TalkContainer* _container = nullptr;

    Smapho* parentMC = nullptr;
    // Main's read marks and chats, shared (Main owns them).
    std::vector<int>* kidokuMemory = nullptr;
    int stat = STAT_CLOSED;
    int CONTAINER_HEIGHT = 0, CONTAINER_WIDTH = 0, CONTAINER_X = 0, CONTAINER_Y = 0;
    int scrollFlg = 0;
    int scrollToY = 0;
    int pageCharaNo = 1;
    std::vector<TalkData>* talkDataArray1 = nullptr;
    std::vector<TalkData>* talkDataArray2 = nullptr;
    std::array<std::vector<DisplayObject*>, 3> talkBoxArray;

private:
    std::vector<TalkData>* chat(int charaNo) const;
    int readMark(int charaNo) const;

    AssetLibrary* library_ = nullptr;  // the bubbles are made from it
};

}  // namespace tavro
