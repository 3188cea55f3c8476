#pragma once
// A game scene on the headless stage, built and started as the context would but with no story
// section, so nothing advances unless a test asks. Its loop ticks its own popups; the ones a test
// builds tick right after it. Everything runs on the real context: sounds, ads, scene requests and the store are
// the game's own.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Ad.h"
#include "display/Stage.h"
#include "engine/GameScene.h"
#include "support/AdHost.h"
#include "support/MainFixture.h"
#include "shell/PopUp.h"
#include "time/Random.h"

namespace tavro::test {

class PopupStage : public ::testing::Test {
protected:
    PopupStage() { registerSections(sections, {0}); }
    void SetUp() override { start(GameScene::PLAYMODE_DEFAULT); }
    void TearDown() override {
        if (game && scene) {
            builtTicks_.reset();
            for (const auto& p : built_) p->_remove();
            built_.clear();
            scene->_remove();
            stage().removeChild(scene.get());
        }
        Random::setSource({});
    }

    // A fresh context and a game scene in the given play mode; ads live when asked.
    void start(int playMode, bool adsLive = false) {
        TearDown();
        scene.reset();
        game.reset();
        Device device;
        if (adsLive) device.adHost = ads.url();
        game.emplace(dir.path(), device, &sections);
        game->settle();
        if (adsLive) {
            ASSERT_TRUE(ads.bringUp(m()));
        }
        scene = m().runtime().assets().make<GameScene>("GameScene", m(), playMode);
        stage().addChild(scene);
        // The first two stages build the popups and the handlers; the third would load a section.
        scene->_init();
        scene->_init();
        scene->_start();
        builtTicks_ = stage().addFrameListener([this] {
            for (size_t i = 0; i < built_.size(); ++i) built_[i]->play_loop();
        });
    }

    // Builds a popup as the scene builds those it makes on first use: on top, initialised, ticked.
    template <class T>
    std::shared_ptr<T> build(const char* symbol) {
        auto p = m().runtime().assets().make<T>(symbol, m(), *scene);
        scene->addChild(p);
        p->_init();
        built_.push_back(p);
        return p;
    }

    Main& m() { return game->m(); }
    Stage& stage() { return game->rt->stage(); }
    void frames(int n) { game->frames(n); }

    // A press and a release on the object's centre, a frame apart (two frames in all).
    void tap(const DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        const Rect b = o->stageBounds();
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        game->press(x, y);
        frames(1);
        game->release(x, y);
        frames(1);
    }

    // Effects started since the mark.
    size_t soundMark() const { return game->main->soundsStarted().size(); }
    std::vector<std::string> soundsSince(size_t mark) {
        const auto& all = m().soundsStarted();
        return {all.begin() + long(mark), all.end()};
    }

    // Every random draw gives the same real, so xGetRandom always picks the same place.
    static void fixRandom(double u) {
        Random::setSource([u] { return u; });
    }

    TempDir dir;
    AdHost ads;  // the ad host of the runs with the ads live; it outlives the game
    // The section classes the scene builds from: the prologue's first, and those a test adds.
    SectionClasses sections;
    std::optional<Game> game;
    std::shared_ptr<GameScene> scene;

private:
    std::vector<std::shared_ptr<PopUp>> built_;
    FrameListenerHandle builtTicks_;
};

}  // namespace tavro::test
