#include "engine/Still.h"

#include "shell/Main.h"

namespace tavro {

namespace {

Main* boundContext = nullptr;

}  // namespace

Still::Still(ClipInit init, int no) : Clip(std::move(init)), stillNo(no) {
    // saveStillClear ignores numbers outside the gallery and stills already unlocked.
    if (boundContext) boundContext->saveStillClear(stillNo - 1);
}

void Still::bindContext(Main& main) { boundContext = &main; }

void Still::unbindContext(const Main& main) {
    if (boundContext == &main) boundContext = nullptr;
}

}  // namespace tavro
