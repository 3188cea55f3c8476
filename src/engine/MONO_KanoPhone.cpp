/*
 * Ties the Mono base to one fixed flag key.
 */
#include "engine/MONO_KanoPhone.h"

namespace tavro {

MONO_KanoPhone::MONO_KanoPhone(ClipInit init) : Mono(std::move(init), KEY) {
    addFrameScript(1, [this] { stop(); });
}

}  // namespace tavro
