#pragma once
// The context holds its scenes as scenes; a test that looks inside one takes it as what it is.
#include "engine/GameScene.h"
#include "shell/Main.h"
#include "title/TitleScene.h"

namespace tavro::test {

inline GameScene* gameSceneOf(const Main& m) { return static_cast<GameScene*>(m.gameScene()); }
inline GameScene* replaySceneOf(const Main& m) { return static_cast<GameScene*>(m.gameScene2()); }
inline TitleScene* titleSceneOf(const Main& m) { return static_cast<TitleScene*>(m.titleScene()); }

}  // namespace tavro::test
