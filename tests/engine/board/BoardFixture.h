#pragma once
// A headless game at its title, in a fresh data folder, for building the board's clips from the
// real library and ticking them on the stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "display/Stage.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"

namespace tavro::test {

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<Game>(dir.path());
        game->settle();
    }
    void TearDown() override { game.reset(); }

    Main& m() { return game->m(); }
    AssetLibrary& assets() { return m().runtime().assets(); }
    Stage& stage() { return m().runtime().stage(); }
    // One frame of the runtime: the stage ticks once.
    void step(int n = 1) { game->frames(n); }

    // A clip of the library built as its registered class and put on the stage.
    template <class T = Clip>
    std::shared_ptr<T> onStage(const std::string& symbol) {
        auto clip = std::dynamic_pointer_cast<T>(assets().createClip(symbol));
        if (clip) stage().addChild(clip);
        return clip;
    }

    TempDir dir;
    std::unique_ptr<Game> game;
};

}  // namespace tavro::test
