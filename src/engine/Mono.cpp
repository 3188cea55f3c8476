#include "engine/Mono.h"

#include "shell/FlagManager.h"

namespace tavro {

// key_ has to be set before reload() looks it up: value 2 shows frame 3.
Mono::Mono(ClipInit init, std::string key) : Clip(std::move(init)), key_(std::move(key)) { reload(); }

void Mono::reload() { gotoAndStop(FlagManager::getInstance().getObjStat(key_) + 1); }

}  // namespace tavro
