#pragma once
// The real context on the headless runtime with the head-up display's panels on the stage, each
// built from the library as the game scene's clip builds it, and a game scene (not started) for
// them to ask. The info bar and the interrogation gauge are ticked after the timelines, as the
// scene's frame handler ticks them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/Ad.h"
#include "display/Stage.h"
#include "engine/ATGauge.h"
#include "engine/CharaGauge.h"
#include "engine/GameScene.h"
#include "engine/InfoBar.h"
#include "engine/ItemBtn.h"
#include "engine/MapBtn.h"
#include "services/WebView.h"
#include "support/MainFixture.h"
#include "text/TextField.h"

namespace tavro::test {

class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<Game>(dir.path());
        game->settle();
    }
    void TearDown() override {
        listeners.clear();
        for (auto& obj : placed) stage().removeChild(obj.get());
        placed.clear();
        scene.reset();
        game.reset();
    }

    Main& main() { return game->m(); }
    Stage& stage() { return game->rt->stage(); }
    AssetLibrary& lib() { return main().runtime().assets(); }
    void ticks(int n) { game->frames(n); }

    GameScene& makeScene(int playMode = GameScene::PLAYMODE_NORMAL) {
        scene = lib().make<GameScene>("GameScene", main(), playMode);
        return *scene;
    }
    // Builds a panel and puts it on the stage; a panel with a tick of its own is ticked every frame.
    template <class T>
    std::shared_ptr<T> place(const char* symbol) {
        auto obj = lib().make<T>(symbol);
        stage().addChild(obj);
        placed.push_back(obj);
        if constexpr (requires { obj->play_loop(); })
            listeners.push_back(stage().addFrameListener([raw = obj.get()] { raw->play_loop(); }));
        return obj;
    }
    std::shared_ptr<InfoBar> infoBar(int playMode = GameScene::PLAYMODE_NORMAL) {
        auto bar = place<InfoBar>("InfoBar");
        bar->_init(main(), makeScene(playMode));
        return bar;
    }
    std::shared_ptr<ATGauge> atGauge() {
        auto g = place<ATGauge>("ATGauge");
        g->_init(main(), makeScene());
        return g;
    }

    int startsOf(const std::string& id) {
        int n = 0;
        for (const std::string& s : main().soundsStarted()) n += s == id;
        return n;
    }
    static std::string textOf(Container& c, const char* path) {
        auto* t = dynamic_cast<TextField*>(c.find(path));
        return t ? t->text() : "<no text field " + std::string(path) + ">";
    }

    TempDir dir;
    std::unique_ptr<Game> game;
    std::shared_ptr<GameScene> scene;
    std::vector<std::shared_ptr<DisplayObject>> placed;
    std::vector<FrameListenerHandle> listeners;
};

}  // namespace tavro::test
