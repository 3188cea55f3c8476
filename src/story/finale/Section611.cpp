#include "story/finale/Section611.h"

namespace tavro {

// The question's music plays on through the pause.
Section611::Section611(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 611) {
    page().frame(1).sleep(0.5);
}

}  // namespace tavro
