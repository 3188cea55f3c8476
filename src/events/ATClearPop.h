#pragma once
// The banner of a won interrogation run.
#include "events/ATResultPop.h"

namespace tavro {

class GameHost;
class Main;

class ATClearPop : public ATResultPop {
public:
    static constexpr int FRAME_AD = 24;

    ATClearPop(ClipInit init, Main& main, GameHost& scene);

protected:
    void closeByScene() override;
};

}  // namespace tavro
