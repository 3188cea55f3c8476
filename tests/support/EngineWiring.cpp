// The title, the game scene in play and in replay, the question tables, the engine's library
// classes and the stills, put together as the game's composition does, without the story.
#include "assets/AssetLibrary.h"
#include "engine/EngineClasses.h"
#include "engine/GameScene.h"
#include "engine/Still.h"
#include "events/QuestionTable.h"
#include "runtime/Runtime.h"
#include "support/GameWiring.h"
#include "title/TitleScene.h"

namespace tavro::test {

Main::Wiring gameWiring() {
    Main::Wiring w;
    w.title = [](Main& m) { return m.runtime().assets().make<TitleScene>("TitleScene", m); };
    w.game = [](Main& m) { return m.runtime().assets().make<GameScene>("GameScene", m, GameScene::PLAYMODE_NORMAL); };
    w.replay = [](Main& m) { return m.runtime().assets().make<GameScene>("GameScene", m, GameScene::PLAYMODE_REPLAY); };
    w.questionTable = [](Main& m) { return std::make_shared<QuestionTable>(m); };
    w.attach = [](Main& m) {
        EngineClasses::registerAll(m.runtime().classes());
        Still::bindContext(m);
    };
    w.detach = [](const Main& m) { Still::unbindContext(m); };
    return w;
}

}  // namespace tavro::test
