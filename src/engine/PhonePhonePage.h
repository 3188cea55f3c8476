#pragma once
// The messenger's call screen: the caller's picture and five call states, with the ring and
// hang-up sounds they play.
#include "display/Clip.h"

namespace tavro {

class GameScene;
class Main;
class Smapho;
class TextField;

class PhonePhonePage : public Clip {
public:
    static constexpr int STAT_DEFAULT = 0;
    static constexpr int STAT_CALLTO = 1;
    static constexpr int STAT_TALK = 2;
    static constexpr int STAT_END = 3;
    static constexpr int STAT_CALLFROM = 4;

    explicit PhonePhonePage(ClipInit init);

    void _init(Main& main, GameScene& scene, Smapho& parentMC);
    void _remove() {}
    void _open(int charaNo = 0);
    void _close(int animeFlg = 0);
    // Stops the call sounds.
    void _reload();
    void setChara(int charaNo);
    void setPhoneStat(int dispStat, int actionOreFlg = 0);
    bool isClosed() const { return stat == 0; }
    bool isActive() const { return stat != 0; }
    // The call screen never enters state 2 of its own, so this stays false.
    bool isOpened() const { return stat == 2; }

    // Editor children.
    TextField* charaName_text = nullptr;
    Clip* icon = nullptr;

    Main* main = nullptr;
    GameScene* scene = nullptr;
    Smapho* parentMC = nullptr;
    int stat = 0;  // 0 hidden, 1 shown
    int dispStat = STAT_DEFAULT;
    int charaNo = 1;
};

}  // namespace tavro
