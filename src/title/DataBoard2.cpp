/*
 * Shows the route marks from the cleared flags and turns a tap on a cleared ending into a replay.
 * Setting new flags hides both marks, and they stay hidden until _reload works them out again.
 */
#include "title/DataBoard2.h"

#include "display/Clip.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "shell/SeRegister.h"
#include "title/TitleScene.h"

namespace tavro {

DataBoard2::DataBoard2(Clip* v) : DataBoard(v, Main::END_NUM) {
    if (!view) return;
    side1_mc = view->child("side1_mc");
    side2_mc = view->child("side2_mc");
}

void DataBoard2::_set(const std::vector<int>& flags) {
    DataBoard::_set(flags);
    if (side1_mc) side1_mc->setVisible(false);
    if (side2_mc) side2_mc->setVisible(false);
}

// Endings 0 to 3 and 4 to 5 are the two routes.
void DataBoard2::_reload() {
    DataBoard::_reload();
    if (side1_mc) side1_mc->setVisible(cleared(0) || cleared(1) || cleared(2) || cleared(3));
    if (side2_mc) side2_mc->setVisible(cleared(4) || cleared(5));
}

void DataBoard2::onIcon(int entry) {
    if (!cleared(entry)) return;
    scene->seMaster.playSound(SeRegister::SE_CLICK);
    // The ending number goes into the shared state before toGame2, so it is in place when the
    // scene change begins.
    main->state().playEndNo = entry;
    scene->toGame2();
}

}  // namespace tavro
