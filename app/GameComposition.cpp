/*
 * Hands a Main its scenes, question table and set-up as callbacks that capture nothing: none of it
 * is built until a callback runs, and each works only on the Main passed to it.
 */
#include "GameComposition.h"

#include "assets/AssetLibrary.h"
#include "engine/EngineClasses.h"
#include "engine/GameScene.h"
#include "engine/Still.h"
#include "events/QuestionTable.h"
#include "runtime/Runtime.h"
#include "story/StoryClasses.h"
#include "title/TitleScene.h"

namespace tavro {

Main::Wiring GameComposition::wiring() {
    Main::Wiring w;
    w.title = [](Main& m) { return m.runtime().assets().make<TitleScene>("TitleScene", m); };
    // Play and replay build the same class under the same asset name; only the mode argument
    // differs.
    w.game = [](Main& m) { return m.runtime().assets().make<GameScene>("GameScene", m, GameScene::PLAYMODE_NORMAL); };
    w.replay = [](Main& m) { return m.runtime().assets().make<GameScene>("GameScene", m, GameScene::PLAYMODE_REPLAY); };
    w.questionTable = [](Main& m) { return std::make_shared<QuestionTable>(m); };
    w.attach = [](Main& m) {
        EngineClasses::registerAll(m.runtime().classes());
        Still::bindContext(m);  // the stills unlock in this context's main record
    };
    // Undoes only the stills' half of attach; the class registrations are left as they are.
    w.detach = [](const Main& m) { Still::unbindContext(m); };
    return w;
}

void GameComposition::registerSections(SectionClasses& sections) { StoryClasses::registerAll(sections); }

}  // namespace tavro
