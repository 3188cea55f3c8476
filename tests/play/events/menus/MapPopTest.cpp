// The route map's paging, completion figure and jump.
#include "engine/SectionPro.h"
#include "events/MapPop.h"
#include "play/events/flow/PopupStage.h"
#include "text/TextField.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

using RouteMap = PopupStage;

// Checks the route map's figures as plain functions of the visited flags, then its paging and jump
// on an open popup. The flags decide both the completion text and how many pages can be reached,
// while the path array decides where a jump lands. The helper builds a full-length flag array with
// just the given sections set.
std::vector<int> flags(std::initializer_list<int> visited) {
    std::vector<int> f(Main::SECTION_NUM, 0);
    for (int s : visited) f[size_t(s)] = 1;
    return f;
}

TEST(RouteMapFigures, CompletionCountsEveryListedSectionButTheUncountedOnes) {
    EXPECT_EQ(MapPop::completeText(flags({})), "コンプリート：0.0%");
    EXPECT_EQ(MapPop::completeText(flags({0})), "コンプリート：0.4%");  // 1 of 268
    // All flags are set except those of five sections left out of the count. The result is still
    // 100.0, so they cannot be part of the total.
    std::vector<int> all(Main::SECTION_NUM, 1);
    for (int s : {615, 616, 617, 618, 619}) all[size_t(s)] = 0;
    EXPECT_EQ(MapPop::completeText(all), "コンプリート：100.0%");
    EXPECT_EQ(MapPop::completeText({}), "コンプリート：0.0%");  // a short array reads as unvisited
}

TEST(RouteMapFigures, LatestVisitedChapterStartSetsThePageCount) {
    EXPECT_EQ(MapPop::mapNumFor(flags({}), 0), 0);
    EXPECT_EQ(MapPop::mapNumFor(flags({0}), 0), 1);
    // Sections 0, 1 and 100 begin the first three maps, so the latest one visited gives 3.
    EXPECT_EQ(MapPop::mapNumFor(flags({0, 1, 100}), 0), 3);
    // Only the latest start counts: the chapter starts between 0 and 1300 are unvisited, and the
    // result is still 8.
    EXPECT_EQ(MapPop::mapNumFor(flags({0, 1300}), 0), 8);
    EXPECT_EQ(MapPop::mapNumFor(flags({}), 5), 5);  // none visited: the count stays
}

TEST_F(RouteMap, PagesRunFromTheFirstMapToTheLatestChapterReached) {
    MapPop* pop = scene->popUp<MapPop>("map_pop");
    pop->_set(3, flags({0, 1, 100, 200, 300, 400, 500, 1300}), m().state().sequenceArray, 0);
    pop->_open();
    frames(14);
    EXPECT_EQ(pop->day_mc->currentFrame(), 4);
    // From page 3 four taps reach page 7, the last of the eight; the other two must change
    // nothing.
    for (int i = 0; i < 6; ++i) tap(pop->next_btn);
    EXPECT_EQ(pop->mapNo, 7);
    EXPECT_FALSE(pop->next_btn->visible());
    for (int i = 0; i < 7; ++i) tap(pop->prev_btn);
    EXPECT_EQ(pop->mapNo, 0);
    EXPECT_FALSE(pop->prev_btn->visible());
    EXPECT_TRUE(pop->next_btn->visible());
    EXPECT_EQ(pop->day_mc->currentFrame(), 1);
}

TEST_F(RouteMap, NewGameShowsNoPageButtonsAndNothingComplete) {
    MapPop* pop = scene->popUp<MapPop>("map_pop");
    // No chapter start is visited yet, so there is no page to turn to in either direction.
    pop->_set(0, m().state().secInFlgArray, m().state().sequenceArray, 0);
    pop->_open();
    EXPECT_FALSE(pop->prev_btn->visible());
    EXPECT_FALSE(pop->next_btn->visible());
    EXPECT_EQ(pop->clear_text->text(), "コンプリート：0.0%");
}

TEST_F(RouteMap, JumpGoesToTheFirstPlaceOfTheSectionAndIgnoresAbsentOnes) {
    MapPop* pop = scene->popUp<MapPop>("map_pop");
    std::vector<int> seq(Main::SEQUENCE_NUM_MAX, -1);
    // The path is 0, 1, 3, 1: section 1 occurs at positions 1 and 3, and the first of them is the
    // one a jump uses.
    seq[0] = 0;
    seq[1] = 1;
    seq[2] = 3;
    seq[3] = 1;
    pop->_set(1, flags({0, 1, 3}), seq, 3);
    EXPECT_EQ(pop->getSeqNo(1), 1);
    // Starts at position 3 so that both an ignored jump and a real one can be told apart by
    // sequenceNo.
    restoreWith(m(), [&](GameState& state) { state.sequenceNo = 3; });
    // Section 5 is not on the path. This has to come before the real jump, which leaves a loading
    // clip behind and would spoil the null check.
    pop->idouSection(5);
    EXPECT_EQ(m().state().sequenceNo, 3);
    EXPECT_EQ(m().loadingMC(), nullptr);
    pop->idouSection(1);
    EXPECT_EQ(m().state().sequenceNo, 1);
    EXPECT_EQ(m().nextSceneNo(), Main::SCENE_GAME);
    EXPECT_NE(m().loadingMC(), nullptr);
}

}  // namespace
}  // namespace tavro::test
