// The filter list: its address, how an answer becomes the stored list, the 10 s time-out, the
// 15 s retry rhythm, and the answers that must not replace the list.
#include "AdsFixture.h"

namespace tavro::test {
namespace {

const std::string kList = "/api_v1/ad_ng_list.php?xram=42";

class AdNgTest : public AdsFixture {
protected:
    AD_NG& make() {
        main->ads().adNG = std::make_unique<AD_NG>(main->domain(), *main);
        return *main->adNG();
    }
    bool answered(AD_NG& ng) {
        return net([&] { return !ng.fetching(); });
    }
    Record& record() { return rt->services().store().open("ng_ad_string"); }
    using List = std::vector<std::string>;
};

TEST_F(AdNgTest, AnAnswerBecomesTheStoredListAndReachesTheDisk) {
    answer(kList, 200, " \r\nad-net.example\r\ninner.example/lp\r\n\r\n");
    AD_NG& ng = make();
    EXPECT_EQ(requests().back(), at(kList));
    ASSERT_TRUE(answered(ng));
    EXPECT_TRUE(ng.done());
    EXPECT_EQ(ng.get_ng_list(), (List{"ad-net.example", "inner.example/lp"}));

    // Another store on the same folder sees the row: the list was flushed.
    rt->services().store().sync();  // the writer has the flushed rows on disk
    RecordStore other(rt->dataDir());
    EXPECT_EQ(other.open("ng_ad_string").get("ngArray"), nlohmann::json(List{"ad-net.example", "inner.example/lp"}));

    seconds(60);  // one answer a run
    EXPECT_EQ(requestsTo(at("/api_v1/ad_ng_list.php")), 1u);
}

TEST_F(AdNgTest, SplittingAtCrLfOnly) {
    struct Case {
        std::string body;
        List list;
    } cases[] = {
        {"a.example\r\nb.example\r\n", {"a.example", "b.example"}},
        {"a.example\nb.example\n", {"a.example\nb.example"}},
        {"a.example\r\n\r\nb.example", {"a.example", "", "b.example"}},
        {"  \r\n \n", {"kept.example"}},  // nothing after trimming: the stored list stays
    };
    for (const Case& c : cases) {
        record().set("ngArray", List{"kept.example"});
        answer(kList, 200, c.body);
        AD_NG& ng = make();
        ASSERT_TRUE(answered(ng));
        EXPECT_TRUE(ng.done());
        EXPECT_EQ(ng.get_ng_list(), c.list) << c.body;
    }
}

TEST_F(AdNgTest, FirstRunStartsWithAnEmptyList) {
    silent(kList);
    AD_NG& ng = make();
    EXPECT_TRUE(ng.get_ng_list().empty());
    EXPECT_TRUE(record().get("ngArray").is_array());
}

TEST_F(AdNgTest, TimeOutAfter10sThenAnAttemptEvery15sUntilAnAnswer) {
    silent(kList);
    AD_NG& ng = make();
    seconds(9.8);
    EXPECT_TRUE(ng.fetching());
    seconds(0.4);
    EXPECT_FALSE(ng.fetching());  // cut at 10 s
    EXPECT_EQ(requestsTo(at("/api_v1/ad_ng_list.php")), 1u);
    seconds(14.6);  // 24.8 s
    EXPECT_EQ(requestsTo(at("/api_v1/ad_ng_list.php")), 1u);
    seconds(0.4);  // 25.2 s: 15 s after the failure
    EXPECT_EQ(requestsTo(at("/api_v1/ad_ng_list.php")), 2u);
    seconds(10.2);  // 35.4 s: the second attempt timed out; the next is due at 40 s, not 50
    EXPECT_FALSE(ng.fetching());
    EXPECT_EQ(requestsTo(at("/api_v1/ad_ng_list.php")), 2u);

    answer(kList, 200, "ok.example");
    seconds(5);
    EXPECT_EQ(requestsTo(at("/api_v1/ad_ng_list.php")), 3u);
    ASSERT_TRUE(answered(ng));
    EXPECT_EQ(ng.get_ng_list(), List{"ok.example"});
    seconds(45);
    EXPECT_EQ(requestsTo(at("/api_v1/ad_ng_list.php")), 3u);
}

TEST_F(AdNgTest, ErrorAnswersKeepTheStoredListAndAreRetried) {
    struct Case {
        const char* what;
        int status;
        std::string body;
    } cases[] = {
        {"server error", 500, "http\r\nhtml"},
        {"not found", 404, "<html>http</html>"},
        {"not text", 200, std::string("\xFF\x00\x01http", 7)},
        {"too large", 200, std::string(5 << 20, 'h')},
    };
    for (const Case& c : cases) {
        record().set("ngArray", List{"kept.example"});
        answer(kList, c.status, c.body);
        AD_NG& ng = make();
        ASSERT_TRUE(answered(ng)) << c.what;
        EXPECT_FALSE(ng.done()) << c.what;
        EXPECT_EQ(ng.get_ng_list(), List{"kept.example"}) << c.what;
        const size_t before = requests().size();
        seconds(15.2);
        EXPECT_EQ(requests().size(), before + 1) << c.what;
    }
}

TEST_F(AdNgTest, ServerDownIsAFailureLikeAnyOther) {
    main->config().domain = "http://127.0.0.1:" + std::to_string(TestHttpServer::closedPort());
    AD_NG& ng = make();
    ASSERT_TRUE(answered(ng));
    EXPECT_FALSE(ng.done());
    seconds(15.2);
    EXPECT_EQ(requests().size(), 2u);
}

TEST_F(AdNgTest, NoHostFetchesNothing) {
    main->config().domain.clear();
    AD_NG& ng = make();
    seconds(30);
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(ng.get_ng_list().empty());
}

}  // namespace
}  // namespace tavro::test
