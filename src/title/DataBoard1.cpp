/*
 * Answers an icon tap by the entry's flag: a cleared one clicks and opens its still, a locked one
 * stays silent.
 */
#include "title/DataBoard1.h"

#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "shell/SeRegister.h"
#include "title/TitleScene.h"

namespace tavro {

DataBoard1::DataBoard1(Clip* v) : DataBoard(v, Main::STILL_NUM) {}

void DataBoard1::onIcon(int entry) {
    if (!cleared(entry)) return;
    scene->seMaster.playSound(SeRegister::SE_CLICK);
    scene->openStillPop(entry);
}

}  // namespace tavro
