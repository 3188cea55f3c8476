/*
 * Runs Url::resolve and Url::isWeb over small tables of inputs, naming the input when a case
 * fails.
 */
#include "services/Url.h"

#include <gtest/gtest.h>


namespace tavro {
namespace {

TEST(UrlTest, ResolvesLinksAgainstThePage) {
    // The page has a port, folder, query and fragment, so the cases show what each reference
    // keeps: "?y=2" replaces the query and drops "#top", while "#end" keeps "?x=1".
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
    // A page address without a path still gets a slash before the link.
    EXPECT_EQ(Url::resolve("http://h", "a"), "http://h/a");
}

TEST(UrlTest, WebAddressesAreAbsoluteHttpOrHttpsWithAHost) {
    for (const char* yes : {"http://h", "HTTPS://h/x", "http://127.0.0.1:80/?a"}) EXPECT_TRUE(Url::isWeb(yes)) << yes;
    for (const char* no : {"", "h/x", "/x", "http:", "http://", "http:///x", "http:h", "ftp://h", "javascript:x", "1http://h"})
        EXPECT_FALSE(Url::isWeb(no)) << no;
}

}  // namespace
}  // namespace tavro
