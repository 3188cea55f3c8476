// The rules every ad view shares: the title test, the cache-buster, the way out to the browser.
#include <gtest/gtest.h>

#include "common/AdPage.h"
#include "time/Random.h"

namespace tavro {
namespace {

// Markers match as substrings, so "Error 4040" fails through the 404 inside it. An empty title
// fails as well, though it holds no marker.
TEST(AdPageTest, TitleTest) {
    struct Case {
        const char* title;
        bool fails;
    } cases[] = {
        {"", true},
        {"404", true},
        {"Error 4040", true},
        {"Not Found", true},
        {"Nothing here", true},  // "Not" anywhere, inside a word too
        {"not found", false},    // case-sensitive
        {"ページが見つかりません", true},
        {"このページがありません", true},
        {"春のセール", false},
        {"Spring sale", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AdPage::titleFails(c.title), c.fails) << c.title;
}

TEST(AdPageTest, CacheBusterIsFreshForEveryLoadAndCutBeforeItsMark) {
    // A draw d becomes floor(d * 1000) + 1, so these give 1, 1000 and 501: both ends of the range
    // and a middle value.
    double draws[] = {0.0, 0.9995, 0.5};
    int i = 0;
    // Each withCacheBuster call must draw exactly once; a fourth draw would read past the array.
    Random::setSource([&] { return draws[i++]; });
    EXPECT_EQ(AdPage::withCacheBuster("http://h/p?a=1"), "http://h/p?a=1&xram=1");
    EXPECT_EQ(AdPage::withCacheBuster("http://h/p?a=1"), "http://h/p?a=1&xram=1000");
    EXPECT_EQ(AdPage::withCacheBuster("http://h/p?a=1"), "http://h/p?a=1&xram=501");
    // The source outlives this test and refers to its locals, so it has to be removed before they
    // go.
    Random::setSource({});

    // Everything from the mark onward is dropped, including the unrelated b=2 behind it.
    EXPECT_EQ(AdPage::cutCacheBuster("http://h/p?a=1&xram=5&b=2", true), "http://h/p?a=1");
    EXPECT_EQ(AdPage::cutCacheBuster("http://h/p?a=1", true), "http://h/p?a=1");
    EXPECT_EQ(AdPage::cutCacheBuster("&xram=5", true), "&xram=5");  // at the very start: kept
    // With false, a mark at position 0 counts too, so nothing is left.
    EXPECT_EQ(AdPage::cutCacheBuster("&xram=5", false), "");
}

// An accepted scheme, in either case, is not enough: a line break or an overlong address is still
// refused.
TEST(AdPageTest, OnlyWebAddressesLeaveForTheBrowser) {
    struct Case {
        std::string target;
        bool ok;
    } cases[] = {
        {"http://shop.example/item", true},
        {"https://shop.example/item?id=1", true},
        {"HTTPS://shop.example/", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"data:text/html,<b>x</b>", false},
        {"intent://scan#Intent;end", false},
        {"itms-apps://itunes.example/app", false},
        {"/relative/path", false},
        {"http://shop.example/\nsecond", false},
        {"http://shop.example/" + std::string(3000, 'a'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(AdPage::mayOpenOutside(c.target), c.ok) << c.target;
}

TEST(AdPageTest, AnswerBodiesThatAreText) {
    struct Case {
        // A std::string with an explicit length keeps the NUL row whole; a plain C string would
        // end at "a" and pass as text.
        std::string body;
        bool text;
    } cases[] = {
        {"", true},
        {"http://movie.example/v?id=1\r\n", true},
        {"動画はこちら", true},
        {std::string("a\0b", 3), false},
        {"\xFF\xFE", false},
        {"\xC0\xAF", false},          // overlong
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xE3\x81", false},          // cut short
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(AdPage::isText(c.body), c.text) << c.body;
}

}  // namespace
}  // namespace tavro
