// The install report and the promotion-movie address.
#include "AdsFixture.h"

#include "ads/MyDB.h"
#include "ads/MyMovie.h"
#include "services/DeviceInfo.h"

namespace tavro::test {
namespace {

// Drives the install report and the movie-address request against a local test server and checks
// what each one leaves behind: an "install" entry in the main record, or a new movie_url. A test
// first scripts the answer for an exact path and query, then makes the call, then pumps the
// network until the request has ended, and only then looks at the result. The two constants must
// equal the addresses the tested code builds, as the last request is compared with them.
const std::string kInstall = "/install/tavro_install.php?ram=4150&os=2";
const std::string kMovie = "/api_v1/get_movie_urlstall.php?ram=4150&app_id=85";

class ReportTest : public AdsFixture {
protected:
    bool done() {
        // pending() covers the runtime's whole HTTP client, so this waits for every open request,
        // not just the report.
        return net([&] { return rt->services().http().pending() == 0; });
    }
    // One report as a title start sends it (Main's own condition is tested with Main).
    void report() {
        MyDB::_install(rt->services().http(), main->domain(), AdContext::appName, main->mainRecord(),
                       MyDB::osCode(rt->services().device()));
    }
};

TEST_F(ReportTest, OnlyA2xxAnswerMarksTheInstallAsReported) {
    ASSERT_EQ(MyDB::osCode(rt->services().device()), 2);  // a desktop system is not iOS
    Record& so = main->mainRecord();
    // The failures run before the success and share one record; after a 200 the entry would
    // already be there and prove nothing.
    for (int status : {500, 404}) {
        answer(kInstall, status, "");
        report();
        EXPECT_EQ(requests().back(), at(kInstall));
        ASSERT_TRUE(done());
        EXPECT_FALSE(so.has("install")) << status;
    }
    // The domain still names the dead server's port, so this report has to end by a failed
    // connection.
    server.reset();  // no network at all
    report();
    ASSERT_TRUE(done());
    EXPECT_FALSE(so.has("install"));

    // The new server has its own port and no scripted answers, so the domain and the answer are
    // both set again before reporting.
    server = std::make_unique<TestHttpServer>();
    main->config().domain = "http://127.0.0.1:" + std::to_string(server->port());
    answer(kInstall, 200, "");
    report();
    ASSERT_TRUE(done());
    EXPECT_EQ(so.get("install"), 1);
    rt->services().store().sync();  // the writer has the flushed rows on disk
    RecordStore other(rt->dataDir());
    EXPECT_EQ(other.open("tavro").get("install"), 1);
}

TEST_F(ReportTest, OsCodeByTheMakerString) {
    // The variable is set only while phone is built. osCode(phone) still gives 1 after the unset,
    // so the maker is read at construction.
    setenv("TAVRO_MANUFACTURER", "Apple iOS", 1);
    DeviceInfo phone;
    unsetenv("TAVRO_MANUFACTURER");
    EXPECT_EQ(MyDB::osCode(phone), 1);
    EXPECT_EQ(MyDB::osCode(DeviceInfo()), 2);
}

TEST_F(ReportTest, MovieAddressIsAOneLineAbsoluteAddressOfA2xxAnswer) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        std::string before, after;
    } cases[] = {
        {"trimmed of its line break", 200, " http://movie.example/v/1\r\n", "", "http://movie.example/v/1"},
        {"https, any case", 200, "HTTPS://movie.example/v?id=2", "", "HTTPS://movie.example/v?id=2"},
        {"empty", 200, "", "http://kept/", "http://kept/"},
        {"an error page", 404, "<html>Not Found</html>", "http://kept/", "http://kept/"},
        {"an error page with 200", 200, "<html><body>error</body></html>", "http://kept/", "http://kept/"},
        {"several lines", 200, "http://movie.example/1\nhttp://movie.example/2", "http://kept/", "http://kept/"},
        {"an address and more", 200, "http://movie.example/1 watch", "http://kept/", "http://kept/"},
        {"not absolute", 200, "/v/1", "http://kept/", "http://kept/"},
        {"no host", 200, "https:///v/1", "http://kept/", "http://kept/"},
        {"another scheme", 200, "javascript:alert(1)", "http://kept/", "http://kept/"},
        {"a server error", 500, "http://movie.example/3", "http://kept/", "http://kept/"},
        {"not text", 200, std::string("\xFF\xFE\x00", 3), "", ""},
    };
    for (const Case& c : cases) {
        MyMovie movie(rt->services().http());
        movie.movie_url = c.before;
        answer(kMovie, c.status, c.body);
        movie._get_movie_url(main->domain(), 85);
        EXPECT_EQ(requests().back(), at(kMovie));
        ASSERT_TRUE(net([&] { return !movie.fetching(); })) << c.what;
        EXPECT_EQ(movie.movie_url, c.after) << c.what;
    }
}

TEST_F(ReportTest, ASecondMovieRequestRestartsTheLoader) {
    silent(kMovie);
    MyMovie movie(rt->services().http());
    movie._get_movie_url(main->domain(), 85);
    // The same path now answers, but the first request is already waiting in silence, so only the
    // second can deliver the address.
    answer(kMovie, 200, "http://movie.example/2");
    movie._get_movie_url(main->domain(), 85);
    ASSERT_TRUE(net([&] { return !movie.fetching(); }));
    EXPECT_EQ(movie.movie_url, "http://movie.example/2");
    // Zero pending shows that the first request was dropped, not left to run into its time-out.
    EXPECT_EQ(rt->services().http().pending(), 0u);
}

}  // namespace
}  // namespace tavro::test
