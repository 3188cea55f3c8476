#pragma once
// The messenger phone that the story opens over the scene, with its own open-close animation and the feed ad on its chat list.
#include "display/Clip.h"

namespace tavro {

class GameScene;
class Main;
class Smapho;

class PhonePop : public Clip {
public:
    static constexpr int STAT_CLOSED = 0;
    static constexpr int STAT_OPENING = 1;
    static constexpr int STAT_OPENED = 2;
    static constexpr int STAT_CLOSING = 3;
    static constexpr int ANIMECNT_MAX = 9;
    static constexpr int ANY_POP_ACTIVE_CNT_MAX = 14;
    // The rest frames of the timeline, and where the closed phone waits.
    static constexpr int FRAME_CLOSED_NO = 1;
    static constexpr int FRAME_OPENED_NO = 10;
    static constexpr double PARK_X = 5000;

    explicit PhonePop(ClipInit init);

    void _init(Main& main, GameScene& scene, double fadeInSec = 1, double fadeOutSec = 1, int posX = 0, int posY = 0);
    void _remove();
    void _open();
    void _close();
    void play_loop();
    bool _isActive() const;
    void call_opened();
    void call_closed();

    // The first feed ad, shown on the chat list.
    void setAdPos();
    void setAd();
    void startAd();
    void stopAd();
    bool checkAdOK();

    // The phone inside the popup (child "smapho_mc"); both name the same object.
    Smapho* smapho_mc = nullptr;
    Smapho* smapho = nullptr;
    Main* main = nullptr;
    GameScene* scene = nullptr;
    int stat = STAT_CLOSED;
    int posX = 0, posY = 0;
    int animeCnt = 0;
    // Given by the scene and kept; the animations take fixed frame counts.
    double fadeInSec = 1, fadeOutSec = 1;
    // Feed-ad checks passed on the list without an active popup.
    int anyPopUpActiveCnt = 0;
    int adStat = 0;

private:
    void tickOpening();
    void tickClosing();
};

}  // namespace tavro
