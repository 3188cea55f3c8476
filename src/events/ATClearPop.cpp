/*
 * Supplies the shared result banner with the clear sound, ad frame 24 and the scene call that
 * closes it.
 */
#include "events/ATClearPop.h"

#include "engine/GameHost.h"
#include "shell/Main.h"
#include "shell/SeRegister.h"

namespace tavro {

ATClearPop::ATClearPop(ClipInit init, Main& main, GameHost& scene)
    : ATResultPop(std::move(init), main, scene, SeRegister::SE_AT_CLEAR, FRAME_AD) {}

void ATClearPop::closeByScene() { gameScene.closeATClearPop(); }

}  // namespace tavro
