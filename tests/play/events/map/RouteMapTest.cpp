// The route map on a game scene: lit parts, jump points on the play path, the confirmation and
// its stored switch, and the animated map's pan.
#include "events/LoadKakuninPop.h"
#include "events/Map2Pop.h"
#include "events/MapField.h"
#include "events/MapPop.h"
#include "events/MapPro.h"
#include "play/events/flow/PopupStage.h"
#include "runtime/InputEvent.h"
#include "text/TextField.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

using RouteMapField = PopupStage;

// Sets up the route map popups on a prepared game scene and checks what they show and how they
// answer taps and drags. A test writes the state it needs, hands visited flags, play path and
// position to the popup or lets the scene fill it, then opens it and runs frames. Visited flags
// and the path are separate inputs: the flags light parts of the map, while the path up to the
// current position decides which jump points show. A jump ends in a changed sequenceNo and a
// requested game scene.
std::vector<int> visitedFlags(std::initializer_list<int> visited) {
    std::vector<int> f(Main::SECTION_NUM, 0);
    for (int s : visited) f[size_t(s)] = 1;
    return f;
}

// Goes through mapField on each call, so a lookup made after a reload works on the map as it then
// stands.
Clip* mapChild(MapPop& pop, const std::string& name) { return pop.mapField->_map->child<Clip>(name); }

TEST_F(RouteMapField, VisitedPartsLightAndOnlyPathSectionsShowJumpPoints) {
    MapPop* pop = scene->popUp<MapPop>("map_pop");
    std::vector<int> seq(Main::SEQUENCE_NUM_MAX, -1);
    // Two places on the path, with the position passed below as 0. Section 12 is flagged as
    // visited but is not on the path at all.
    seq[0] = 0;
    seq[1] = 26;
    restoreWith(m(), [&](GameState& state) {
        state.chapterNo = 0;
        state.sectionNo = 0;
    });
    pop->_set(0, visitedFlags({0, 26, 12}), seq, 0);  // back at position 0: 26 played later
    pop->_open();
    frames(14);
    EXPECT_TRUE(mapChild(*pop, "part0")->visible());
    EXPECT_TRUE(mapChild(*pop, "part4")->visible());
    EXPECT_TRUE(mapChild(*pop, "part6")->visible());
    EXPECT_FALSE(mapChild(*pop, "part1")->visible());
    EXPECT_TRUE(mapChild(*pop, "idou0")->visible());
    EXPECT_FALSE(mapChild(*pop, "idou1")->visible());  // section 26 lies beyond the position
    EXPECT_TRUE(mapChild(*pop, "marker")->visible());
    EXPECT_EQ(pop->mapField->mapYMin, 0);  // the prologue's map fits the window
    // Three visited sections of 268 make 1.119 percent, shown with one decimal.
    EXPECT_EQ(pop->clear_text->text(), "コンプリート：1.1%");
}

// Day 4's map with every jump point on the path: each opens closed, one board shows at a time,
// the background closes them all and a reload builds them closed again.
TEST_F(RouteMapField, JumpPointsOpenClosedAndShowOneBoardAtATime) {
    MapPop* pop = scene->popUp<MapPop>("map_pop");
    std::vector<int> seq(Main::SEQUENCE_NUM_MAX, -1);
    std::vector<int> visited(Main::SECTION_NUM, 0);
    int n = 0;
    // Puts each section that has a jump point on this map at the next place of the path and marks
    // it visited. Afterwards n is the number of places filled, so n - 1 is the last position and
    // none of them lies beyond it.
    for (const auto& [sct, idouNo] : *MapPro::getIdouNoArray(3)) {
        seq[size_t(n++)] = sct;
        visited[size_t(sct)] = 1;
    }
    restoreWith(m(), [&](GameState& state) {
        state.chapterNo = 3;
        state.sectionNo = 224;
    });
    pop->_set(3, visited, seq, n - 1);
    pop->_open();
    frames(14);
    // Lists the sections whose board is visible, in the order of the jump point table, so an empty
    // list means all are closed. It also checks on every call that no jump point itself has
    // vanished.
    auto openBoards = [&] {
        std::vector<int> open;
        for (const auto& [sct, idouNo] : *MapPro::getIdouNoArray(3)) {
            Clip* idou = mapChild(*pop, "idou" + std::to_string(idouNo));
            EXPECT_TRUE(idou->visible()) << sct;
            if (idou->child("text_board")->visible()) open.push_back(sct);
        }
        return open;
    };
    // A tap on the background where nothing else lies over it.
    auto tapBackground = [&] {
        DisplayObject* haikei = pop->mapField->_map->child("haikei");
        auto* inside = dynamic_cast<Container*>(haikei);
        const Rect b = haikei->stageBounds();
        // Searches a grid of points 10 apart, starting 5 inside the background's edges and staying
        // above y 900, for one where the topmost target is the background or something inside it.
        // A fixed point could land on a jump point or a board instead.
        for (double y = b.y + 5; y < std::min(b.bottom(), 900.0); y += 10)
            for (double x = b.x + 5; x < b.right(); x += 10) {
                DisplayObject* t = stage().targetAt({x, y});
                if (t != haikei && !(inside && inside->contains(t))) continue;
                game->press(x, y);
                frames(1);
                game->release(x, y);
                frames(1);
                // One tap is enough; going on would tap the background again at the next free
                // point.
                return;
            }
        FAIL() << "no bare background";
    };
    EXPECT_EQ(openBoards(), std::vector<int>{});
    // This tap can reach the button only if the neighbouring board really is hidden, so it tests
    // more than the visible flag does.
    tap(mapChild(*pop, "idou4")->child("_btn"));  // section 219, under 224's board when that was open
    EXPECT_EQ(openBoards(), std::vector<int>{219});
    tapBackground();
    EXPECT_EQ(openBoards(), std::vector<int>{});
    // Board 224 is opened again so that the reload has an open board to close.
    tap(mapChild(*pop, "idou5")->child("_btn"));
    EXPECT_EQ(openBoards(), std::vector<int>{224});
    pop->_reload(3);
    EXPECT_EQ(openBoards(), std::vector<int>{});
}

TEST_F(RouteMapField, JumpAsksFirstThenStoresTheSwitchAndSkipsIt) {
    MapPop* pop = scene->popUp<MapPop>("map_pop");
    restoreWith(m(), [&](GameState& state) {
        // The path is section 0, then section 1, and play stands at position 1. The jump to
        // section 0 must therefore move sequenceNo from 1 to 0, a change the test can see.
        state.sequenceArray[0] = 0;
        state.sequenceArray[1] = 1;
        state.secInFlgArray[0] = 1;
        state.chapterNo = 0;
        state.sectionNo = 1;
        state.sequenceNo = 1;
        state.loadOptionNGFlg = 0;
    });
    scene->openMapPop();
    frames(14);
    Clip* idou = mapChild(*pop, "idou0");
    tap(idou->child("_btn"));
    EXPECT_EQ(idou->currentFrame(), 2);
    auto* board = idou->child<Clip>("text_board");
    ASSERT_TRUE(board->visible());
    // The mark is taken after the board has opened, so only the sounds of the jump button are
    // compared.
    const size_t mark = soundMark();
    tap(board->child("idou_btn"));
    EXPECT_EQ(soundsSince(mark), (std::vector<std::string>{"SE_CLICK", "SE_POP_OPEN"}));
    // Checked before further frames run: the tap itself starts the opening, and the 14 frames that
    // follow complete it.
    EXPECT_EQ(pop->loadKakuninPop->stat, PopUp::STAT_OPENING);
    frames(14);
    LoadKakuninPop* ask = pop->loadKakuninPop.get();
    const size_t boxMark = soundMark();
    tap(ask->checkBox_mc);
    EXPECT_EQ(soundsSince(boxMark), std::vector<std::string>{"SE_CLICK"});
    // Frame 2 is the ticked look. Ticking alone is not yet checked against the state; the stored
    // switch is read after yes.
    EXPECT_EQ(ask->checkBox_mc->currentFrame(), 2);
    tap(ask->yes_btn);
    EXPECT_EQ(m().state().loadOptionNGFlg, 1);
    EXPECT_EQ(m().state().sequenceNo, 0);
    EXPECT_EQ(m().nextSceneNo(), Main::SCENE_GAME);
}

TEST_F(RouteMapField, WithTheSwitchOffTheBoardJumpsAtOnce) {
    MapPop* pop = scene->popUp<MapPop>("map_pop");
    restoreWith(m(), [&](GameState& state) {
        state.sequenceArray[0] = 0;
        state.secInFlgArray[0] = 1;
        // The switch is on from the start, so this test takes the path that leaves out the
        // question.
        state.loadOptionNGFlg = 1;
    });
    scene->openMapPop();
    frames(14);
    Clip* idou = mapChild(*pop, "idou0");
    tap(idou->child("_btn"));
    const size_t mark = soundMark();
    tap(idou->child<Clip>("text_board")->child("idou_btn"));
    // A direct jump gives the select sound alone, unlike the click and popup sounds heard when the
    // confirmation opens.
    EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"SE_SELECT"});
    EXPECT_EQ(pop->loadKakuninPop->stat, PopUp::STAT_CLOSED);
}

TEST_F(RouteMapField, AnsweringNoDropsTheBox) {
    MapPop* pop = scene->popUp<MapPop>("map_pop");
    restoreWith(m(), [&](GameState& state) { state.loadOptionNGFlg = 0; });
    scene->openMapPop();
    frames(14);
    // Opens the confirmation directly for section 0, since the answer is what matters here and not
    // the way through the board.
    pop->openLoadKakuninPop(0);
    frames(14);
    tap(pop->loadKakuninPop->checkBox_mc);
    tap(pop->loadKakuninPop->no_btn);
    // The box was ticked, yet no leaves the switch at 0: the tick takes effect only together with
    // yes.
    EXPECT_EQ(m().state().loadOptionNGFlg, 0);
    EXPECT_EQ(pop->loadKakuninPop->stat, PopUp::STAT_CLOSING);
}

// A tall map scrolls under the drag of the map or of the slider, each held within its range.
TEST_F(RouteMapField, DraggingTheMapOrTheSliderScrollsWithinTheRange) {
    MapPop* pop = scene->popUp<MapPop>("map_pop");
    restoreWith(m(), [&](GameState& state) {
        state.chapterNo = 2;
        state.sectionNo = 100;
    });
    pop->_set(2, visitedFlags({0, 1, 100}), m().state().sequenceArray, 0);
    pop->_open();
    frames(14);
    MapField& field = *pop->mapField;
    // A negative lower limit means the map is taller than its window. Without it there would be
    // nothing to scroll, and the division by mapYMin below would have no meaning.
    ASSERT_LT(field.mapYMin, 0);
    EXPECT_EQ(field._map->y(), 0);
    // From the centre of what is pressed (the window's centre lies on the map), staying on the stage.
    auto drag = [&](const DisplayObject* from, double dy) {
        const Rect b = from->stageBounds();
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        game->press(x, y);
        frames(2);
        // The move is queued while the press is held, and two frames run before the release so
        // that the drag is handled as a drag. The release uses the moved point, leaving the
        // pointer where the drag ended.
        game->rt->queue(InputEvent{InputEvent::Type::Move, {x, y + dy}});
        frames(2);
        game->release(x, y + dy);
        frames(1);
    };
    // The stage distance is divided by the field's scale of 0.85: -170 becomes -200.
    drag(field.mask_mc, -170);  // 200 of the field's own points at its scale
    EXPECT_EQ(field._map->y(), -200);
    // dispPer is the scrolled share of the range, from 0 at the top to 1 at mapYMin. The slider's
    // position is the same share of SCROLL_HEIGHT, so map and slider stay in step whichever is
    // dragged.
    EXPECT_DOUBLE_EQ(field.dispPer, -200.0 / field.mapYMin);
    EXPECT_DOUBLE_EQ(field._slider->y(), MapField::SCROLL_HEIGHT * field.dispPer);
    // 280 on the stage is about 329 in the field, more than the 200 needed to return to the top.
    drag(field.mask_mc, 280);  // past the top: held at 0
    EXPECT_EQ(field._map->y(), 0);
    // Far more than the slider's travel, so it stops at SCROLL_HEIGHT and the map follows to its
    // own limit.
    drag(field._slider, 700);
    EXPECT_EQ(field._slider->y(), MapField::SCROLL_HEIGHT);
    EXPECT_EQ(field._map->y(), field.mapYMin);
    // Releasing must end both drags, or later pointer moves would go on scrolling.
    EXPECT_EQ(field.scrollTouchFlg, 0);
    EXPECT_EQ(field.sliderTouchFlg, 0);
}

// Both texts carry the section's preview; a section never entered has no gauges to show.
TEST_F(RouteMapField, JumpPointCarriesThePreviewTextAndTheStoredGauges) {
    MapPop* pop = scene->popUp<MapPop>("map_pop");
    // Puts section 0 at the first place of the path, which together with position 0 makes its jump
    // point appear.
    restoreWith(m(), [&](GameState& state) { state.sequenceArray[0] = 0; });
    pop->_set(0, visitedFlags({0}), m().state().sequenceArray, 0);
    pop->_open();
    Clip* idou = mapChild(*pop, "idou0");
    auto* board = idou->child<Clip>("text_board");
    const std::string text = MapField::previewText(m(), 0);
    // No frames are run first: the texts are in place as soon as the map has been set and opened.
    EXPECT_EQ(idou->child<TextField>("_text")->text(), text);
    EXPECT_EQ(board->child<TextField>("_text")->text(), text);
    EXPECT_FALSE(board->child("chara_gauge")->visible());
    EXPECT_EQ(MapField::previewText(m(), 26), "");  // no story class: nothing to quote
}

TEST_F(RouteMapField, AnimatedMapPansOntoTheNewSectionAndShowsClose) {
    Map2Pop* pop = scene->popUp<Map2Pop>("map2_pop");
    restoreWith(m(), [&](GameState& state) {
        state.chapterNo = 2;
        state.secInFlgArray[101] = 1;
    });
    // The two calls describe the map before and after a choice: _set1 takes the flags with section
    // 101 as the last place, and _set2 names 108 as the new one. Section 108 is marked visited
    // between them, so the first call is made with flags that lack it.
    pop->_set1(2, m().state().secInFlgArray, 101);
    restoreWith(m(), [&](GameState& state) { state.secInFlgArray[108] = 1; });
    pop->_set2(108, Map2Pop::MODE_NORMAL);
    pop->_open();
    // 44 frames in all, the first 14 for the popup's opening; the part for the new section must be
    // visible by the end of them.
    frames(14 + 28 + 2);
    EXPECT_TRUE(pop->_map->child("part69")->visible());
    // Waits for the pan to finish instead of assuming its length. The limit of 300 frames keeps a
    // stuck pan from hanging the test, and the next check then reports it.
    for (int i = 0; i < 300 && pop->moveStat == Map2Pop::MOVE_PAN; ++i) frames(1);
    EXPECT_EQ(pop->moveStat, Map2Pop::MOVE_FADE_IN);
    // Compared exactly: the pan has to end on its target, not merely close to it.
    EXPECT_EQ(pop->_map->x(), pop->targetX);
    EXPECT_EQ(pop->_map->y(), pop->targetY);
    // The close button and the full marker are checked after the fade-in that follows the pan has
    // had 16 frames.
    frames(16);
    EXPECT_TRUE(pop->close_btn->visible());
    EXPECT_DOUBLE_EQ(pop->marker->alpha(), 1.0);
}

}  // namespace
}  // namespace tavro::test
