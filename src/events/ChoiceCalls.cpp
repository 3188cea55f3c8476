/*
 * Passes popup requests straight to the game scene: each method calls the scene's method of the
 * same name with unchanged arguments. The methods are virtual, so a subclass can intercept them.
 * The scene is held by reference and must outlive this object.
 */
#include "events/ChoiceCalls.h"

#include "engine/GameHost.h"
#include "shell/Main.h"

namespace tavro {

void ChoiceCalls::closeSelectPop() { scene.closeSelectPop(); }

void ChoiceCalls::closeLimitQPop() { scene.closeLimitQPop(); }

void ChoiceCalls::closeTpPop() { scene.closeTpPop(); }

void ChoiceCalls::call_tpPopClosed() { scene.call_tpPopClosed(); }

void ChoiceCalls::setYokokuCharaP(int charaNo, int addPoint) { scene.setYokokuCharaP(charaNo, addPoint); }

void ChoiceCalls::setSelectNo(int selectNo) { scene.setSelectNo(selectNo); }

void ChoiceCalls::setTimeoutFlg() { scene.setTimeoutFlg(); }

void ChoiceCalls::damageAtGauge(int damageFlg) { scene.damageAtGauge(damageFlg); }

void ChoiceCalls::startVibration(unsigned vibLevel, double sec) { scene.startVibration(vibLevel, sec); }

void ChoiceCalls::toNext() { scene.toNext(); }

}  // namespace tavro
