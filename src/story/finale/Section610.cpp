#include "story/finale/Section610.h"

namespace tavro {

// The question's music plays on through the pause.
Section610::Section610(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 610) {
    page().frame(1).sleep(0.5);
}

}  // namespace tavro
