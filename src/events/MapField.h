#pragma once
// The scrollable map inside the route-map popup: one chapter's map with the visited parts lit,
// a jump point for each section on the current play path, a marker on the current section, and
// a drag of the map or of the scroll bar's slider.
#include <memory>
#include <vector>

#include "display/Clip.h"
#include "display/TouchEvent.h"
#include "display/TouchListeners.h"

namespace tavro {

class Main;
class MapPop;

class MapField : public Clip {
public:
    static constexpr int MAP_NUM = 8;
    static constexpr int DISP_HEIGHT = 740;
    static constexpr int SCROLL_HEIGHT = 610;

    explicit MapField(ClipInit init);

    void _init(Main& main, MapPop& parentMC);
    void _remove();
    // Kept by reference for the next reload.
    void _set(const std::vector<int>& secInFlgArray, const std::vector<int>& sequenceArray, int sequenceNo);
    void _reload(int mapNo);
    void play_loop();
    void _scroll(double dispPer);

    // The preview text of a section: its pages, speakers quoted.
    static std::string previewText(Main& main, int sectionNo);

    Main* main = nullptr;
    MapPop* parentMC = nullptr;
    int mapNo = 0;
    std::shared_ptr<Clip> _map;
    const std::vector<int>* secInFlgArray = nullptr;
    const std::vector<int>* sequenceArray = nullptr;
    int sequenceNo = 0;
    int scrollTouchFlg = 0;
    int prevMouseY = 0, prevMapY = 0;
    int mapYMin = 0, mapYMax = 0;
    int sliderTouchFlg = 0;
    int prevSliderY = 0;
    double dispPer = 0;

    DisplayObject* kakushi1 = nullptr;
    DisplayObject* kakushi2 = nullptr;
    DisplayObject* mask_mc = nullptr;
    Container* scroll_bar = nullptr;
    DisplayObject* _slider = nullptr;
    DisplayObject* marker = nullptr;

private:
    bool onPath(int sectionNo) const;
    void placeJumpPoint(Clip& idou, int sectionNo);
    void closeAll();
    double shareOfMap() const;
    int mouseY() const;
    void _idouBtn(TouchEvent& e, int idouNo);
    void _idouBtn2(TouchEvent& e, int idouNo);
    void _map_haikei(TouchEvent& e);
    void _mDownMap(TouchEvent& e);
    void _mUpMap(TouchEvent& e);
    void _mDownSlider(TouchEvent& e);
    void _mUpSlider(TouchEvent& e);
    void _mMove(TouchEvent& e);

    TouchListeners fieldListeners_;  // field, slider and popup: kept over reloads
    TouchListeners mapListeners_;    // the map shown: dropped with it
    double lastStageY_ = 0;
};

}  // namespace tavro
