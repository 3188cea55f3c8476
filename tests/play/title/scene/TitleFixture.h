#pragma once
// The real game on the headless runtime, at its title: helpers to press the title's buttons,
// run its opening movie and come back to a fresh title with chosen progress.
#include <gtest/gtest.h>

#include <optional>

#include "display/Stage.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "support/SceneOf.h"
#include "shell/PopUp.h"
#include "story/StoryClasses.h"
#include "title/TitleScene.h"

namespace tavro::test {

class TitleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        StoryClasses::registerAll(classes);
        game.emplace(dir.path(), Device{}, &classes);
        game->settle();
    }

    Main& m() { return game->m(); }
    TitleScene& title() { return *titleSceneOf(m()); }

    static Point centre(const DisplayObject* o) {
        const Rect b = o->stageBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // A press and a release a frame apart on the object's centre.
    void tap(const DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        const Point p = centre(o);
        game->press(p.x, p.y);
        game->frames(1);
        game->release(p.x, p.y);
        game->frames(1);
    }
    // Frames until the menu is live (at most limit); the number run.
    int untilLive(int limit = 500) {
        int n = 0;
        while (title().moviePlayFlg != TitleScene::MOVIE_MENU_LIVE && n < limit) {
            game->frames(1);
            ++n;
        }
        return n;
    }
    // Skips the movie and waits for the menu to be live.
    void goLive() {
        tap(title().demo_mc);
        ASSERT_LT(untilLive(), 200);
    }
    // A fresh title built behind the curtain, showing the progress now held by the context.
    void freshTitle() {
        m().moveScene(Main::SCENE_TITLE);
        game->settle();
        ASSERT_TRUE(m().titleScene());
    }
    // Runs the open or close of popups to their end.
    void settlePopUps() { game->frames(20); }

    SectionClasses classes;
    TempDir dir;
    std::optional<Game> game;
};

}  // namespace tavro::test
