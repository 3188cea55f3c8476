#pragma once
// The base of the story's sections: a novel section whose library clip is "Section" + its number,
// which takes its successor by the branch chosen in it. The speaker tags the dialogue board
// colours, and the chat numbers, are named here so the scripts read plainly.
#include <string>

#include "engine/Section.h"

namespace tavro {

class StorySection : public Section {
public:
    StorySection(Main& main, GameHost* gameScene, int startNo, int sectionNo);

    // The successor at this section's own branch, whatever the caller asks.
    int getNextSectionNo(int bunkiNo = 0) override;

protected:
    static constexpr int K = 1;  // the girlfriend's chat
    static constexpr int G = 2;  // the gal's chat
    static inline const std::string P = "[俺]";
    static inline const std::string KANO = "[カノジョ]";
    static inline const std::string GAL = "[ギャル]";
};

}  // namespace tavro
