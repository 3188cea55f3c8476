#pragma once
// The context holds its scenes as scenes; a test that looks inside one takes it as what it is.
#include "engine/GameScene.h"
#include "shell/Main.h"
#include "title/TitleScene.h"

namespace tavro::test {

inline GameScene* gameSceneOf(const Main& m) { return static_cast<GameScene*>(m.gameScene.get()); }
inline GameScene* replaySceneOf(const Main& m) { return static_cast<GameScene*>(m.gameScene2.get()); }
inline TitleScene* titleSceneOf(const Main& m) { return static_cast<TitleScene*>(m.titleScene.get()); }

}  // namespace tavro::test
