#include "services/Url.h"

#include <gtest/gtest.h>

#include "services/HtmlPage.h"

namespace tavro {
namespace {

TEST(UrlTest, ResolvesLinksAgainstThePage) {
    const std::string page = "http://h:8/ad/tavro/page.php?x=1#top";
    const std::pair<const char*, const char*> cases[] = {
        {"https://other/x", "https://other/x"},
        {"//cdn/x", "http://cdn/x"},
        {"/root?q", "http://h:8/root?q"},
        {"next.php?id=2", "http://h:8/ad/tavro/next.php?id=2"},
        {"?y=2", "http://h:8/ad/tavro/page.php?y=2"},
        {"#end", "http://h:8/ad/tavro/page.php?x=1#end"},
        {"javascript:void(0)", "javascript:void(0)"},
    };
    for (auto& [ref, want] : cases) EXPECT_EQ(Url::resolve(page, ref), want) << ref;
    EXPECT_EQ(Url::resolve("http://h", "a"), "http://h/a");
}

TEST(UrlTest, WebAddressesAreAbsoluteHttpOrHttpsWithAHost) {
    for (const char* yes : {"http://h", "HTTPS://h/x", "http://127.0.0.1:80/?a"}) EXPECT_TRUE(Url::isWeb(yes)) << yes;
    for (const char* no : {"", "h/x", "/x", "http:", "http://", "http:///x", "http:h", "ftp://h", "javascript:x", "1http://h"})
        EXPECT_FALSE(Url::isWeb(no)) << no;
}

TEST(HtmlPageTest, TitleAndFirstLink) {
    EXPECT_EQ(HtmlPage::title("<Title lang=ja>\n  A &lt;b&gt;\t c </title>"), "A <b> c");
    EXPECT_EQ(HtmlPage::title("<p>no title</p>"), "");
    EXPECT_EQ(HtmlPage::title("<title>cut off"), "cut off");
    EXPECT_EQ(HtmlPage::firstLink("<abbr href=x>a</abbr><a name=n>b</a><A\nHREF = \"/go?a=1&amp;b=2\">c</A>"),
              "/go?a=1&b=2");
    EXPECT_EQ(HtmlPage::firstLink("<a href=plain>x</a>"), "plain");
    EXPECT_EQ(HtmlPage::firstLink("<a data-href='no'>x</a>"), "");
    EXPECT_EQ(HtmlPage::firstLink("<a href='x"), "");
}

}  // namespace
}  // namespace tavro
