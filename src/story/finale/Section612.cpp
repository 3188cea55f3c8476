#include "story/finale/Section612.h"

namespace tavro {

// The question's music plays on through the pause.
Section612::Section612(Main& m, GameHost* g, int startNo) : StorySection(m, g, startNo, 612) {
    page().frame(1).sleep(0.5);
}

}  // namespace tavro
