#pragma once
// One tab of the galleries: a page of 16 icons over a progress array, with page buttons. Locked
// entries show the lock and no number; what a cleared icon does is the subclass's matter. The
// board drives the editor clip that the gallery holds (it is not a clip itself).
#include <string>
#include <vector>

#include "display/TouchEvent.h"
#include "display/TouchListeners.h"

namespace tavro {

class Clip;
class DataPop;
class DisplayObject;
class Main;
class TitleScene;

class DataBoard {
public:
    static constexpr int DISP_ICON_NUM = 16;

    DataBoard(Clip* view, int entryNum);
    virtual ~DataBoard();

    void _init(DataPop& parentMC, TitleScene& scene, Main& main);
    void _remove();
    virtual void _set(const std::vector<int>& flags);
    virtual void _reload();

    // The number as the icon shows it: "01" to "09", then plain.
    static std::string numberText(int n);

    Clip* view;
    const int entryNum;
    const int PAGE_NUM;
    int pageNo = 0;
    std::vector<int> clearFlg;
    Clip* icons[DISP_ICON_NUM] = {};
    DisplayObject* next_btn = nullptr;
    DisplayObject* prev_btn = nullptr;

protected:
    virtual void onIcon(int entry) = 0;
    bool cleared(int entry) const;

    DataPop* parent = nullptr;
    TitleScene* scene = nullptr;
    Main* main = nullptr;

private:
    void listen(DisplayObject* target, TouchListener fn);
    void _next_btn();
    void _prev_btn();
    TouchListeners listeners_;
};

}  // namespace tavro
