/*
 * Checks the small shared helpers and the random source beneath them. Random draws go through
 * Random::uniform(), which a test can replace with a fixed function or make repeatable with a
 * seed, and the fixture restores the engine afterwards. The remaining tests need no shared state:
 * they compare text trimming, distance, global coordinates and link opening with values worked out
 * by hand.
 */
#include "common/MyUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/Container.h"
#include "services/Browser.h"
#include "time/Random.h"

namespace tavro {
namespace {

// Puts the engine back whatever a test injected.
class RandomTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a fixed source cannot leak into the next test.
    void TearDown() override { Random::setSource({}); }
};

TEST_F(RandomTest, XGetRandomMapsTheSourceOntoTheInclusiveRange) {
    struct Case {
        int nMin, nMax;
        double r;
        int expected;
    };
    // The result is nMin + floor(r * (nMax - nMin + 1)). For 1 to 1000 and 0.5 that is 1 + 500 =
    // 501. For the full int range the span is 2^32, and half of it added to INT_MIN gives 0;
    // worked out in int, that span would overflow.
    const Case cases[] = {
        {1, 2, 0, 1},           {1, 2, 0.499999, 1},      {1, 2, 0.5, 2},   {1, 2, 0.999999, 2},
        {0, 0, 0, 0},           {0, 0, 0.999999, 0},      {-3, 3, 0, -3},   {-3, 3, 0.999999, 3},
        {1, 360, 0.999999, 360}, {1, 1000, 0.5, 501},     {1, 99999, 0, 1},
        // the widest range must not overflow while working out its span
        {INT_MIN, INT_MAX, 0, INT_MIN}, {INT_MIN, INT_MAX, 0.5, 0},
    };
    for (const auto& c : cases) {
        Random::setSource([r = c.r] { return r; });
        EXPECT_EQ(MyUtil::xGetRandom(c.nMin, c.nMax), c.expected) << c.nMin << ".." << c.nMax << " r=" << c.r;
    }
}

TEST_F(RandomTest, XGetRandomOverTheEngineHitsEveryValueEvenly) {
    Random::seed(20261227);
    std::map<int, int> seen;
    // A missing key starts at 0 in the map, so the number of entries is also the number of
    // different values drawn.
    for (int i = 0; i < 7000; ++i) ++seen[MyUtil::xGetRandom(-3, 3)];
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen.begin()->first, -3);
    EXPECT_EQ(seen.rbegin()->first, 3);
    for (auto [value, count] : seen) {
        // 1000 expected, standard deviation about 29
        EXPECT_GT(count, 850) << value;
        EXPECT_LT(count, 1150) << value;
    }

    int ones = 0;
    for (int i = 0; i < 10000; ++i) {
        int v = MyUtil::xGetRandom(1, 2);
        ASSERT_TRUE(v == 1 || v == 2) << v;
        ones += v == 1;
    }
    // For 10000 even draws the standard deviation is 50, so the limits lie six of them away from
    // 5000.
    EXPECT_GT(ones, 4700);
    EXPECT_LT(ones, 5300);
}

TEST_F(RandomTest, SeedRepeatsTheEngineAndAnEmptySourceReturnsToIt) {
    auto draw = [] {
        std::vector<double> v;
        for (int i = 0; i < 5; ++i) v.push_back(Random::uniform());
        return v;
    };
    Random::seed(7);
    const auto first = draw();
    for (double r : first) {
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
    Random::seed(7);
    // The source is injected after seeding and used once. If that draw also advanced the engine,
    // the sequence below would be shifted by one.
    Random::setSource([] { return 0.25; });
    EXPECT_EQ(Random::uniform(), 0.25);
    Random::setSource({});
    EXPECT_EQ(draw(), first);  // the injected source did not move the engine
}

TEST(MyUtilTrim, StripsOnlySpacesAndLineBreaksAtTheEnds) {
    struct Case {
        std::string in, out;
    };
    // A tab is not stripped, and it also protects whatever stands inside of it. Text made of
    // nothing but spaces and line breaks becomes empty.
    const std::vector<Case> cases = {
        {" \r\nad.example.com/a \n", "ad.example.com/a"},
        {"\tkeep", "\tkeep"},
        {"x\t", "x\t"},
        {"\xE3\x80\x80wide\xE3\x80\x80", "\xE3\x80\x80wide\xE3\x80\x80"},  // full-width spaces stay
        {"  a b\r\nc  ", "a b\r\nc"},                                    // inside is never touched
        {" \n\r \n", ""},
        {"", ""},
        {"plain", "plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(MyUtil::trim(c.in), c.out) << '"' << c.in << '"';
}

TEST(MyUtilAbsXY, DistanceAroundTheTapLimit) {
    EXPECT_EQ(MyUtil::_absXY({0, 0}, {30, 0}), 30.0);
    EXPECT_EQ(MyUtil::_absXY({30, 0}, {0, 0}), 30.0);
    // The root of 22² + 22² = 968 is about 31.11, so a diagonal move passes the limit of 30 while
    // each axis stays well under it.
    EXPECT_NEAR(MyUtil::_absXY({0, 0}, {22, 22}), 31.1127, 1e-4);
    EXPECT_GT(MyUtil::_absXY({0, 0}, {22, 22}), 30.0);
    EXPECT_EQ(MyUtil::_absXY({-1, -1}, {2, 3}), 5.0);
}

TEST(MyUtilGlobalPoint, FollowsEveryAncestorTransform) {
    auto outer = std::make_shared<Container>();
    auto inner = std::make_shared<Container>();
    auto leaf = std::make_shared<Container>();
    outer->setPosition(100, 50);
    outer->setScaleX(2);
    outer->setScaleY(2);
    inner->setPosition(10, 5);
    leaf->setPosition(-3, 4);
    outer->addChild(inner);
    inner->addChild(leaf);
    const Point p = MyUtil::getGlobalPoint(*leaf);
    // The outer scale applies to the positions of both inner levels but not to the outer's own:
    // 100 + 2 * 7 = 114 across and 50 + 2 * 9 = 68 down.
    EXPECT_DOUBLE_EQ(p.x, 100 + 2 * (10 - 3));
    EXPECT_DOUBLE_EQ(p.y, 50 + 2 * (5 + 4));
}

TEST(MyUtilWebOpen, RefusedAddressesReturnFalseWithoutThrowing) {
    // Record mode notes an accepted address instead of starting anything, so the log shows exactly
    // what got through.
    Browser browser(Browser::Mode::Record);
    EXPECT_FALSE(MyUtil::webOpen(browser, "javascript:alert(1)"));
    EXPECT_FALSE(MyUtil::webOpen(browser, ""));
    EXPECT_TRUE(browser.openedLog().empty());
    EXPECT_TRUE(MyUtil::webOpen(browser, "https://example.com/review"));
    EXPECT_EQ(browser.openedLog(), std::vector<std::string>{"https://example.com/review"});
}

TEST(MyUtilWebOpen, AnOpenerThatCannotStartReturnsFalse) {
    // The address itself is acceptable here. The failure comes from starting the program, and it
    // must arrive as false too, not as an exception.
    Browser browser(Browser::Mode::Spawn, "/nonexistent/tavro-no-such-opener");
    EXPECT_FALSE(MyUtil::webOpen(browser, "https://example.com/"));
}

}  // namespace
}  // namespace tavro
