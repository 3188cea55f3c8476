#pragma once
// The banner of a failed interrogation run.
#include <vector>

#include "events/ATResultPop.h"

namespace tavro {

class GameHost;
class Main;

class ATFailPop : public ATResultPop {
public:
    static constexpr int FRAME_AD = 23;

    ATFailPop(ClipInit init, Main& main, GameHost& scene);

    // Kept as handed in; the banner does not use them.
    void _set(int chapterNo, int sectionNo, const std::vector<int>& secInFlgArray);

    int chapterNo = 0;
    int sectionNo = 0;
    std::vector<int> secInFlgArray;

protected:
    void closeByScene() override;
};

}  // namespace tavro
