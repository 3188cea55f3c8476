/*
 * Plays the effect on the clip's own timeline: hidden on frame 1, shown and run from frame 2 by
 * call_opened, with sounds on set frames, until FRAME_END calls the scene. _set has to come before
 * that run, as the bars are sized there and don't follow later changes.
 */
#include "events/GaugeEffPop.h"

#include "engine/GameHost.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "shell/SeRegister.h"

namespace tavro {

GaugeEffPop::GaugeEffPop(ClipInit init, Main& main, GameHost& scene)
    : PopUp(std::move(init), &main, &scene.hostClip(), 0, 3.5, FADE_TYPE_CLOSE), gameScene(scene) {
    addFrameScript(1, [this] {
        stop();
        setVisible(false);
    });
    addFrameScript(2, [this] { setVisible(true); });
    for (int frame : {20, 62, 102, 144}) addFrameScript(frame, [this] { playSe(SeRegister::SE_GAUGE_EFF1); });
    addFrameScript(114, [this] { playSe(SeRegister::SE_GAUGE_EFF2); });
    addFrameScript(FRAME_END, [this] {
        call_disp_comp();
        stop();
    });
}

void GaugeEffPop::playSe(std::string_view id) { main->seMaster()->playSound(id); }

void GaugeEffPop::_set(std::array<int, 2> points) {
    pointArray = points;
    // A missing copy is skipped, so the other one is still set.
    setBar(child<Container>("_in"));
    setBar(child<Container>("eff_mc"));
}

// Both copies of the gauge show the girlfriend's bar at its current value, without a number.
void GaugeEffPop::setBar(Container* copy) {
    if (!copy) return;
    auto* g = copy->child<Container>("gauge");
    if (!g) return;
    // Dividing as double keeps the fraction: half of GAUGE_MAX gives a height of 90.
    if (DisplayObject* bar = g->child("_in1")) bar->setHeight(pointArray[0] / double(Main::GAUGE_MAX) * BAR_HEIGHT);
    if (DisplayObject* text = g->child("text1_mc")) text->setVisible(false);
}

void GaugeEffPop::call_opened() {
    PopUp::call_opened();
    gotoAndPlay(2);
}

void GaugeEffPop::call_disp_comp() { gameScene.closeGaugeEffPop(); }

}  // namespace tavro
