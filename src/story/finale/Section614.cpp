#include "story/finale/Section614.h"

namespace tavro {

// The question's music plays on through the pause.
Section614::Section614(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 614) {
    page().frame(1).sleep(0.5);
}

}  // namespace tavro
