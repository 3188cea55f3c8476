/*
 * Supplies the shared result banner with the fail sound, ad frame 23 and its own scene close,
 * while _set just stores copies of its arguments.
 */
#include "events/ATFailPop.h"

#include "engine/GameHost.h"
#include "shell/Main.h"
#include "shell/SeRegister.h"

namespace tavro {

ATFailPop::ATFailPop(ClipInit init, Main& main, GameHost& scene)
    : ATResultPop(std::move(init), main, scene, SeRegister::SE_AT_FAIL, FRAME_AD) {}

void ATFailPop::_set(int chapter, int section, const std::vector<int>& secInFlg) {
    chapterNo = chapter;
    sectionNo = section;
    secInFlgArray = secInFlg;
}

void ATFailPop::closeByScene() { gameScene.closeATFailPop(); }

}  // namespace tavro
