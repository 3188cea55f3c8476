// The route map in real play: the animated map after choices, and jumps back from the game and
// from the title into a section played before.
#include <gtest/gtest.h>

#include "engine/CharaGauge.h"
#include "engine/GameScene.h"
#include "events/ItemPro.h"
#include "events/LoadKakuninPop.h"
#include "events/Map2Pop.h"
#include "events/MapField.h"
#include "events/MapPop.h"
#include "display/Stage.h"
#include "platform/services/TempDir.h"
#include "shell/ItemManager.h"
#include "support/MainFixture.h"
#include "story/StoryClasses.h"
#include "story/StoryDriver.h"
#include "title/TitleScene.h"
#include "support/SceneOf.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

// Plays whole games through a scripted player, then checks what the route map did on the way and
// what a jump back restores. Each test builds a game on the fixture's temporary folder and story
// classes, plays until a given section runs, then reads the noted map openings or taps through a
// jump point. Taps go in at stage coordinates and frames are run by hand, so a popup needs its
// opening frames before it is tapped.
struct Opening {
    int chapterNo, sectionNo, modeFlg;
};

class RouteMapPlay : public ::testing::Test {
protected:
    void SetUp() override { StoryClasses::registerAll(classes); }

    // Plays a prologue and day 1 path into day 2, noting every opening of the animated map.
    void playToDayTwo(Game& game, StoryDriver& player) {
        Main& m = game.m();
        // The condition is polled many times while one opening lasts, so the popup already noted
        // is remembered and skipped. Clearing it on STAT_CLOSED lets the same popup object count
        // again at its next opening.
        const Map2Pop* seen = nullptr;
        ASSERT_TRUE(player.play([&] {
            Map2Pop* pop = m.gameScene() ? gameSceneOf(m)->popUp<Map2Pop>("map2_pop") : nullptr;
            if (pop && pop->stat == PopUp::STAT_OPENING && pop != seen) {
                openings.push_back({m.state().chapterNo, m.state().sectionNo, pop->modeFlg});
                seen = pop;
            }
            if (pop && pop->stat == PopUp::STAT_CLOSED) seen = nullptr;
            // The section number alone is not enough: the scene and its current section must exist
            // too before the caller works with them.
            return m.state().sectionNo == 100 && m.gameScene() && gameSceneOf(m)->currentSection();
        })) << player.where();
    }

    // Taps a jump point's button, then its board's jump button, waiting out the map's opening.
    static void jumpThrough(Game& game, MapPop& pop, int idouNo) {
        game.frames(14);
        Clip* idou = pop.mapField->_map->child<Clip>("idou" + std::to_string(idouNo));
        ASSERT_TRUE(idou && idou->visible());
        tapOn(game, idou->child("_btn"));
        ASSERT_EQ(idou->currentFrame(), 2);
        tapOn(game, idou->child<Clip>("text_board")->child("idou_btn"));
    }

    // Aims at the centre of the object's stage bounds: x 100 with width 40 gives 120. The frame
    // run between press and release keeps the two in separate steps of the game.
    static void tapOn(Game& game, const DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        const Rect b = o->stageBounds();
        game.press(b.x + b.width / 2, b.y + b.height / 2);
        game.frames(1);
        game.release(b.x + b.width / 2, b.y + b.height / 2);
        game.frames(1);
    }

    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame and one reached on the final frame still counts.
    static bool waitFor(Game& game, const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            game.frames(1);
        }
        return done();
    }

    // The game takes a pointer to these classes, so they live in the fixture, which outlasts the
    // game local to a test body.
    SectionClasses classes;
    TempDir dir;
    std::vector<Opening> openings;
};

TEST_F(RouteMapPlay, AnimatedMapPlaysOnlyOutsideThePrologueAndTeachesOnce) {
    Game game(dir.path(), {}, &classes);
    StoryDriver player(game, {0, 0, 0, 1});
    playToDayTwo(game, player);
    // With nothing noted, the loops below would pass without checking anything and front() would
    // be undefined.
    ASSERT_FALSE(openings.empty());
    for (const Opening& o : openings) EXPECT_NE(o.chapterNo, 0) << "section " << o.sectionNo;
    EXPECT_EQ(openings.front().modeFlg, Map2Pop::MODE_TUTORIAL);
    for (size_t i = 1; i < openings.size(); ++i) EXPECT_EQ(openings[i].modeFlg, Map2Pop::MODE_NORMAL);
    EXPECT_EQ(game.m().state().tutoFlg, 2);
}

TEST_F(RouteMapPlay, JumpFromTheGameRestoresTheSectionAndKeepsTheVisits) {
    Game game(dir.path(), {}, &classes);
    StoryDriver player(game, {0, 0, 0, 1});
    Main& m = game.m();
    // Stops in section 5 with no popup active, so the map opened later is not competing with
    // another popup for the taps.
    ASSERT_TRUE(player.play([&] {
        return m.state().sectionNo == 5 && m.gameScene() && gameSceneOf(m)->currentSection() &&
               !gameSceneOf(m)->isActiveAnyPopUp();
    })) << player.where();
    // The path stores section numbers by position, so the expected sequenceNo after the jump is
    // the first index that holds 3. A result of -1 means the section is not on the path.
    const int seq3 = [&] {
        for (int i = 0; i < Main::SEQUENCE_NUM_MAX; ++i)
            if (m.state().sequenceArray[size_t(i)] == 3) return i;
        return -1;
    }();
    ASSERT_GE(seq3, 0);
    // The preview of a played section reads its pages.
    const std::string preview = MapField::previewText(m, 3);
    EXPECT_FALSE(preview.empty());
    GameScene* before = gameSceneOf(m);
    ItemManager::getInstance().addItem(ItemPro::ITEM_SS);  // items belong to the whole game
    EXPECT_EQ(m.state().gaugePoint[0], 52) << "the prologue's -3 and day 1's first +5";
    // Starts with the confirmation switched on, so the 1 expected at the end can come only from
    // ticking the box.
    restoreWith(m, [&](GameState& state) { state.loadOptionNGFlg = 0; });
    before->openMapPop();
    MapPop& pop = *before->popUp<MapPop>("map_pop");
    ASSERT_EQ(pop.mapNo, 1);
    // Section 3 stored its gauges when entered: its board shows the girlfriend's alone.
    auto* gauge = pop.mapField->_map->child<Clip>("idou1")->child<Clip>("text_board")->child<CharaGauge>("chara_gauge");
    ASSERT_NE(gauge, nullptr);
    EXPECT_TRUE(gauge->visible());
    EXPECT_EQ(gauge->_mode, 1);
    jumpThrough(game, pop, 1);  // section 3
    // The confirmation has just begun to open; its box and buttons are tapped after its 14 opening
    // frames.
    game.frames(14);
    tapOn(game, pop.loadKakuninPop->checkBox_mc);
    tapOn(game, pop.loadKakuninPop->yes_btn);
    EXPECT_EQ(m.nextSceneNo(), Main::SCENE_GAME);
    EXPECT_EQ(m.state().sequenceNo, seq3);
    EXPECT_EQ(pop.loadKakuninPop->stat, PopUp::STAT_OPENED);
    EXPECT_NE(m.loadingMC(), nullptr);
    // The jump is only requested so far. The wait ends when a scene is running section 3, since
    // the section number was still 5 when the map was opened.
    ASSERT_TRUE(
        waitFor(game, [&] { return m.gameScene() && gameSceneOf(m)->currentSection() && m.state().sectionNo == 3; }))
        << "section " << m.state().sectionNo << " seq " << m.state().sequenceNo;
    EXPECT_EQ(m.state().sequenceNo, seq3);
    EXPECT_EQ(m.mainRecord().get("sequenceNo"), seq3) << "a continue after quitting starts here";
    EXPECT_EQ(m.state().loadOptionNGFlg, 1);
    EXPECT_EQ(m.state().secInFlgArray[5], 1);  // visits stay
    EXPECT_TRUE(ItemManager::getInstance().isExistItem(ItemPro::ITEM_SS)) << "items stay";
    // The snapshot lacks the later answer's +5, so 52 goes back to 47.
    EXPECT_EQ(m.state().gaugePoint[0], 47) << "section 3's snapshot, taken before day 1's first answer";
}

TEST_F(RouteMapPlay, JumpFromTheTitleSkipsTheConfirmationOnceTurnedOff) {
    Game game(dir.path(), {}, &classes);
    StoryDriver player(game, {0, 0, 0, 1});
    playToDayTwo(game, player);
    Main& m = game.m();
    m.saveLoadOptionNG(1);
    m.moveScene(Main::SCENE_TITLE);
    // Looked up afresh on each call because the title scene does not exist until the move is done;
    // until then the result is null.
    auto titleMap = [&] { return m.titleScene() ? dynamic_cast<MapPop*>(titleSceneOf(m)->map_pop.get()) : nullptr; };
    // The title is up once it has started its popups and its curtain has gone.
    ASSERT_TRUE(waitFor(game, [&] { return titleMap() && titleMap()->mapField->main && !m.gameScene() && !m.loadingMC(); }));
    MapPop* pop = titleMap();
    titleSceneOf(m)->openMapPop();
    EXPECT_EQ(pop->mapNo, 2);
    game.frames(14);
    // The map opens on page 2, the day reached, while section 3's jump point is on page 1.
    tapOn(game, pop->prev_btn);
    ASSERT_EQ(pop->mapNo, 1);
    jumpThrough(game, *pop, 1);  // section 3
    // With the switch stored as 1, the board's button jumps without opening the confirmation.
    EXPECT_EQ(pop->loadKakuninPop->stat, PopUp::STAT_CLOSED);
    ASSERT_TRUE(
        waitFor(game, [&] { return m.gameScene() && gameSceneOf(m)->currentSection() && m.state().sectionNo == 3; }));
    EXPECT_EQ(m.state().secInFlgArray[13], 1);  // visits stay
}

}  // namespace
}  // namespace tavro::test

