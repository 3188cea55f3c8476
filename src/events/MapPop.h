#pragma once
// The route map of the visited sections: pages through the maps of the chapters reached and shows
// how much of the story has been visited; its field holds the jump points back into the story,
// through the jump confirmation unless the player has turned it off. Built by the title and the
// game scene alike, through the host operations both provide.
#include <memory>
#include <string>
#include <vector>

#include "display/TouchEvent.h"
#include "shell/PopUp.h"

namespace tavro {

class LoadKakuninPop;
class MapField;
class PopUpHost;
class Main;
class TextField;

class MapPop : public PopUp {
public:
    static constexpr double OPEN_SEC = 0.5;
    static constexpr double CLOSE_SEC = 0.5;
    static constexpr int MAP_NUM = 8;

    MapPop(ClipInit init, Main& main, PopUpHost& host);

    void _init() override;
    void _remove() override;
    void _set(int chapterNo, const std::vector<int>& secInFlgArray, const std::vector<int>& sequenceArray, int sequenceNo);
    void _open() override;
    void _reload(int mapNo);
    void play_loop() override;
    void openLoadKakuninPop(int sctNo);
    void closeLoadKakuninPop();
    // Jumps back into the story at the first place of the play sequence holding the section.
    void idouSection(int secNo);
    int getSeqNo(int secNo) const;

    // "コンプリート：x.x%" over every listed section but the uncounted ones.
    static std::string completeText(const std::vector<int>& secInFlgArray);
    // The number of maps the player may browse: the place of the latest visited chapter start.
    static int mapNumFor(const std::vector<int>& secInFlgArray, int current);

    PopUpHost& host;
    TextField* clear_text = nullptr;
    DisplayObject* close_btn = nullptr;
    Clip* day_mc = nullptr;
    DisplayObject* help_btn = nullptr;
    DisplayObject* logo = nullptr;
    DisplayObject* next_btn = nullptr;
    DisplayObject* prev_btn = nullptr;

    int mapNo = 0;
    std::vector<int> secInFlgArray;
    int mapNumMax = 0;
    std::vector<int> sequenceArray;
    std::shared_ptr<MapField> mapField;
    std::shared_ptr<LoadKakuninPop> loadKakuninPop;

private:
    void listen(DisplayObject* btn, TouchType type, void (MapPop::*handler)(TouchEvent&));
    void _close_btn(TouchEvent& e);
    void _next_btn(TouchEvent& e);
    void _prev_btn(TouchEvent& e);
    void _help_btn(TouchEvent& e);
};

}  // namespace tavro
