#pragma once
// The banner of a won interrogation run.
#include "events/ATResultPop.h"

namespace tavro {

class GameScene;
class Main;

class ATClearPop : public ATResultPop {
public:
    static constexpr int FRAME_AD = 24;

    ATClearPop(ClipInit init, Main& main, GameScene& scene);

protected:
    void closeByScene() override;
};

}  // namespace tavro
