// The prompts that the title's menu build-up opens after cleared endings, and their answers.
#include <algorithm>
#include <string>
#include <vector>

#include "title/DataReleasePop.h"
#include "title/EndReview2Pop.h"
#include "title/EndReview3Pop.h"
#include "title/EndReviewPop.h"
#include "title/ReviewPop.h"
#include "title/Tuto3Pop.h"
#include "play/title/scene/TitleFixture.h"
#include "support/RestoreWith.h"

namespace tavro::test {
namespace {

// Puts chosen progress into the context, builds a new title from it, runs the opening movie until
// the menu is live, and then checks which popups stand open and which flags changed. visit() packs
// these steps for the common case; tests that need other flags, or must act before the menu is
// live, call restoreWith() and freshTitle() themselves. Progress has to be restored before
// freshTitle(), because the new title shows what the context holds at that moment. Answers are
// checked in the state, and for the saved flags in the record as well.
class Prompts : public TitleFixture {
protected:
    // A title visit with this progress; the prompts that stand open once the menu is live.
    std::vector<std::string> visit(std::vector<int> ends, int anke, int reviewFlg = 0, int firstEndPopFlg = 1,
                                   std::vector<int> prompted = {}) {
        restoreWith(m(), [&](GameState& state) {
            state.gameStartFlg = 1;
            state.dataReleaseFlg = 1;
            state.reviewAnke = anke;
            state.reviewFlg = reviewFlg;
            state.firstEndPopFlg = firstEndPopFlg;
            // Entries are only ever set to 1 here, so a test that visits more than once has to
            // zero both arrays in between.
            for (int e : ends) state.endClearFlg[size_t(e)] = 1;
            for (int e : prompted) state.endReviewPopFlg[size_t(e)] = 1;
        });
        freshTitle();
        untilLive();
        return title().openPopups();
    }
};

TEST_F(Prompts, FirstClearedEndingOpensNoticeQuestionnaireAndTutorialButNoReview) {
    // visit() would set dataReleaseFlg to 1, and the notice is expected only while it is 0, so the
    // progress is restored by hand.
    restoreWith(m(), [&](GameState& state) {
        state.dataReleaseFlg = 0;
        state.gameStartFlg = 1;
        state.endClearFlg[3] = 1;
    });
    freshTitle();
    untilLive();
    EXPECT_EQ(title().openPopups(),
              (std::vector<std::string>{"DataReleasePop", "EndReviewPop", "Tuto3Pop"}));
    EXPECT_EQ(m().state().endReviewPopFlg[3], 1) << "the ending is used up by this visit";
    // Reading the record as well shows that the mark was saved, not just held in memory.
    EXPECT_EQ(game->record().get("endReviewPopFlg")[3], 1);
    // Drawing order: the tutorial over the questionnaire over the notice.
    const auto index = [&](const DisplayObject* p) {
        // A popup that is not a direct child gets numChildren(), which lies past every real index.
        for (size_t i = 0; i < title().numChildren(); ++i)
            if (title().childAt(i) == p) return i;
        return title().numChildren();
    };
    EXPECT_LT(index(title().dataRelease_pop.get()), index(title().endReview_pop.get()));
    EXPECT_LT(index(title().endReview_pop.get()), index(title().tuto_pop3.get()));
}

// A row gives the progress before one visit and the outcome expected from it. An ending in ends
// but not in prompted is new: in the first row that is ending 1, which opens the review and is
// then marked.
struct ReviewCase {
    const char* what;
    std::vector<int> ends;
    int anke, reviewFlg;
    std::vector<int> prompted;
    bool reviewOpens;
    int usedUp;  // the ending marked prompted by the visit, -1 for none
};

TEST_F(Prompts, ReviewRequestRules) {
    const ReviewCase cases[] = {
        {"answer 3, a new ending", {0, 1}, 3, 0, {0}, true, 1},
        {"answer 1, three endings", {0, 1, 2}, 1, 0, {0, 1}, false, 2},
        {"answer 2, four endings", {0, 1, 2, 4}, 2, 0, {0, 1, 2}, true, 4},
        {"answer 3, nothing new", {0, 1}, 3, 0, {0, 1}, false, -1},
        {"review page already opened", {0, 1}, 3, 1, {0}, false, -1},
    };
    for (const ReviewCase& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one context, so marks left by the previous row would otherwise count as
        // progress in this one.
        restoreWith(m(), [&](GameState& state) {
            state.endClearFlg.assign(Main::END_NUM, 0);
            state.endReviewPopFlg.assign(Main::END_NUM, 0);
        });
        const auto open = visit(c.ends, c.anke, c.reviewFlg, 1, c.prompted);
        EXPECT_EQ(std::count(open.begin(), open.end(), "ReviewPop"), c.reviewOpens ? 1 : 0);
        EXPECT_EQ(std::count(open.begin(), open.end(), "EndReviewPop"), 0);
        for (int e = 0; e < Main::END_NUM; ++e) {
            const bool was = std::count(c.prompted.begin(), c.prompted.end(), e) > 0;
            // Earlier marks must survive and at most one is added. With 0, 1 and 2 prompted and
            // usedUp 4, entries 0, 1, 2 and 4 must be 1 and entry 3 stays 0; a usedUp of -1
            // matches no index.
            EXPECT_EQ(m().state().endReviewPopFlg[size_t(e)], (was || e == c.usedUp) ? 1 : 0) << e;
        }
    }
}

TEST_F(Prompts, TheQuestionnaireTakesOneAnswerAndLeadsToItsScreen) {
    visit({0}, 0);
    TitleScene& t = title();
    game->frames(10);
    ASSERT_EQ(t.endReview_pop->stat, PopUp::STAT_OPENED);
    tap(t.endReview_pop->child("btn0"));
    // The stored answer is the button's index plus one, so btn0 gives 1 and btn2 gives 3; 0 means
    // not answered yet.
    EXPECT_EQ(m().state().reviewAnke, 1);
    EXPECT_EQ(game->record().get("reviewAnke"), 1);
    settlePopUps();
    EXPECT_EQ(t.endReview2_pop->stat, PopUp::STAT_OPENED);
    EXPECT_EQ(t.endReview3_pop->stat, PopUp::STAT_CLOSED);
    tap(t.endReview2_pop->child("close_btn"));
    settlePopUps();
    EXPECT_EQ(t.endReview2_pop->stat, PopUp::STAT_CLOSED);
    EXPECT_EQ(m().state().reviewAnke, 1) << "kept though no review followed";
}

TEST_F(Prompts, AnswerThreeOffersTheReviewPage) {
    visit({0}, 0);
    TitleScene& t = title();
    game->frames(10);
    tap(t.endReview_pop->child("btn2"));
    settlePopUps();
    ASSERT_EQ(t.endReview3_pop->stat, PopUp::STAT_OPENED);
    tap(t.endReview3_pop->child("review_btn"));
    EXPECT_EQ(m().state().reviewAnke, 3);
    // tap() runs just two frames, so the popup is still on its way to closed here.
    EXPECT_EQ(t.endReview3_pop->stat, PopUp::STAT_CLOSING);
    // With no ad host the review page cannot open, so the request is not marked done.
    EXPECT_EQ(m().state().reviewFlg, 0);
}

TEST_F(Prompts, TheTutorialClosesOnlyOnceOpenAndNeverComesBack) {
    restoreWith(m(), [&](GameState& state) {
        state.endClearFlg[0] = 1;
        state.gameStartFlg = 1;
        state.dataReleaseFlg = 1;
        state.reviewAnke = 1;
    });
    freshTitle();
    // The loop below stops at the first frame on which the tutorial leaves STAT_CLOSED, so that
    // the next tap falls while it is still opening. The check for a live menu ends the loop if the
    // tutorial never opens.
    TitleScene& t = title();
    while (t.tuto_pop3->stat == PopUp::STAT_CLOSED && t.moviePlayFlg != TitleScene::MOVIE_MENU_LIVE) game->frames(1);
    ASSERT_EQ(t.tuto_pop3->stat, PopUp::STAT_OPENING);
    tap(t.tuto_pop3->child("close_btn"));
    EXPECT_NE(t.tuto_pop3->stat, PopUp::STAT_CLOSING);
    EXPECT_EQ(m().state().firstEndPopFlg, 0);
    // Once the opening has run to its end, the same tap is accepted and the flag is saved.
    settlePopUps();
    tap(t.tuto_pop3->child("close_btn"));
    EXPECT_EQ(m().state().firstEndPopFlg, 1);
    EXPECT_EQ(game->record().get("firstEndPopFlg"), 1);
    const auto open = visit({0}, 1, 0, 1);
    EXPECT_EQ(std::count(open.begin(), open.end(), "Tuto3Pop"), 0);
}

}  // namespace
}  // namespace tavro::test
