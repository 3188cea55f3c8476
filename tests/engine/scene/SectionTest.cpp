// The section base: successors, the branch lamp, text queries for previews, flag-driven clips.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/MONO_KanoPhone.h"
#include "engine/MapBtn.h"
#include "engine/Mono.h"
#include "engine/Room.h"
#include "shell/SeMaster.h"

namespace tavro::test {
namespace {

// 26's row has two entries (36, 12); 36's row none. The lamp lights from the fifth page from
// the end in a section with a choice page, and only there.
TEST_F(SceneTest, TheBranchLampLightsNearAChoiceInABranchingSection) {
    auto withChoice = [](TestSection& s) {
        s.add().setQuestion(1);
        for (int i = 0; i < 8; ++i) s.add();
    };
    def(0);
    def(26, withChoice);
    def(36, withChoice);
    def(24, [](TestSection& s) {  // one entry, no choice
        for (int i = 0; i < 8; ++i) s.add();
    });
    GameScene& g = play(0, 0);
    struct Case {
        int section;
        std::vector<int> litPages;
    };
    for (const Case& c : {Case{26, {4, 5, 6, 7, 8}}, Case{36, {}}, Case{24, {}}}) {
        SCOPED_TRACE(c.section);
        ASSERT_TRUE(g.loadSection(c.section));
        g.currentSection()->_start();
        std::vector<int> lit;
        for (int p = 0; p < int(g.currentSection()->pageVector.size()); ++p) {
            g.currentSection()->loadPage(p);
            if (g.child<MapBtn>("map_btn")->bunkiLampStat == 1) lit.push_back(p);
        }
        EXPECT_EQ(lit, c.litPages);
    }
}

TEST_F(SceneTest, TheSuccessorComesOnlyOnTheLastPageAndAtAnEntryTheRowHas) {
    def(0, [](TestSection& s) { s.add(); s.add(); });
    GameScene& g = play(0, 0);
    Section& s = *g.currentSection();
    s.selectNo = 1;
    EXPECT_EQ(s.Section::getNextSectionNo(1), -1) << "not on the last page";
    s.loadPage(1);
    struct Case {
        int bunkiNo, next;
    };
    for (const Case c : {Case{0, 23}, Case{1, 24}, Case{2, 25}, Case{3, -1}, Case{-1, -1}})
        EXPECT_EQ(s.Section::getNextSectionNo(c.bunkiNo), c.next) << c.bunkiNo;
    s.nextSecNoArray = {-1, 700};  // section 608's row: an empty first slot
    EXPECT_EQ(s.Section::getNextSectionNo(0), -1);
    EXPECT_EQ(s.Section::getNextSectionNo(1), 700);
    EXPECT_FALSE(s.toNextPage()) << "the last page";
}

// Previews are built with no scene: they answer the text queries and touch nothing else.
TEST_F(SceneTest, APreviewAnswersTheTextQueriesWithoutAScene) {
    def(0);
    def(5, [](TestSection& s) {
        s.add().serif("[カノジョ]", "早上好。").setPlaySE("SE_CLICK").setBGM(3);
        s.add().setTp("", "相信她", "怀疑她");
        s.add().setTp("抉择", "A", "B");
        s.add().serif("旁白。");
    });
    play(0, 0);
    const auto sounds = m().soundsStarted().size();
    const int music = m().bgmMaster()->mainSoundFlg;
    auto preview = sections.create(Section::className(5), m(), nullptr, 0);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->getTextArray(), (std::vector<std::string>{"早上好。", "TURNING POINT:\n[相信她][怀疑她]",
                                                                  "TURNING POINT:抉择\n[A][B]", "旁白。"}));
    EXPECT_EQ(preview->getSerifCharaArray(), (std::vector<std::string>{"[カノジョ]", "", "", ""}));
    EXPECT_EQ(preview->getFirstText(), "早上好。");
    EXPECT_EQ(preview->getSelectPageNo(), 1);
    EXPECT_TRUE(preview->isSentakuSection());
    EXPECT_FALSE(preview->isATTime());
    preview->loadPage(1);  // a preview never applies a page
    EXPECT_EQ(m().soundsStarted().size(), sounds);
    EXPECT_EQ(m().bgmMaster()->mainSoundFlg, music);
    EXPECT_EQ(m().state().secInFlgArray[5], 0);
    EXPECT_EQ(preview->numChildren(), 0u) << "built without its library clip";
}

// A Mono shows the frame one above its flag, on the section's frame and inside a Room.
TEST_F(SceneTest, FlagDrivenClipsFollowTheirFlagOnEveryPage) {
    def(0, [](TestSection& s) { s.add(); s.add(); });
    GameScene& g = play(0, 0);
    auto def3 = std::make_shared<ClipDef>();
    def3->totalFrames = 3;
    auto top = std::make_shared<Mono>(ClipInit{def3, nullptr}, "LAMP");
    auto room = std::make_shared<Room>(ClipInit{def3, nullptr});
    auto inner = std::make_shared<Mono>(ClipInit{def3, nullptr}, "CUP");
    auto phone = std::make_shared<MONO_KanoPhone>(ClipInit{def3, nullptr});
    phone->finishBuild();
    room->addChild(inner);
    g.currentSection()->addChild(room);
    g.currentSection()->addChild(top);
    g.currentSection()->addChild(phone);
    EXPECT_EQ(top->currentFrame(), 1) << "a flag never set reads 0";
    m().flagManager()->setObjStat("LAMP", 1);
    m().flagManager()->setObjStat("CUP", 2);
    m().flagManager()->setObjStat(MONO_KanoPhone::KEY, 0);
    g.currentSection()->loadPage(1);
    EXPECT_EQ(top->currentFrame(), 2);
    EXPECT_EQ(inner->currentFrame(), 3);
    EXPECT_EQ(phone->currentFrame(), 1);
    EXPECT_FALSE(phone->isPlaying());
}

}  // namespace
}  // namespace tavro::test
