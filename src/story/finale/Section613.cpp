#include "story/finale/Section613.h"

namespace tavro {

// The question's music plays on through the pause.
Section613::Section613(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 613) {
    page().frame(1).sleep(0.5);
}

}  // namespace tavro
