// Push registration: the environment read from the descriptor, the once-a-minute guard, and
// the token's report to the push host.
#include "AdsFixture.h"

#include "ads/RvPushIOS.h"
#include "text/TextField.h"

namespace tavro::test {
namespace {

// Checks how the push environment is picked from descriptor text, when a registration goes ahead,
// and what reporting a token writes to the main record. make() builds the object from a descriptor
// and points its log at the test's text field. _regist() is then judged by regDate() and the log,
// and onToken() by the request sent, the two record entries and the log, whose text also tells
// when the answer has been handled.
const std::string kProductionLive =
    "<key>aps-environment</key>\n\t<!-- <string>development</string> -->\n  <string>production</string>";

TEST(RvPushIOSEnvironment, ReadFromTheDescriptor) {
    struct Case {
        const char* what;
        std::string descriptor;
        const char* env;
    } cases[] = {
        {"development commented out", kProductionLive, "production"},
        {"production commented out", "<!--<string>production</string>-->\n<string>development</string>", "development"},
        {"both live", "<string>development</string><string>production</string>", "production"},
        {"only the first comment goes",
         "<!--<string>production</string>--><!--<string>production</string>-->", "production"},
        {"spacing of every kind", "< string >\xE3\x80\x80production\r\n</string\t>", "production"},
        {"neither", "<key>aps-environment</key>", ""},
        {"only commented out", "<!-- <string>development</string> -->", ""},
    };
    // Position does not decide: with both live, production wins although it stands second. Only
    // one comment is removed, so with two commented productions the second still matches and the
    // result is "production". No match gives an empty string.
    for (const Case& c : cases) EXPECT_EQ(RvPushIOS::environmentOf(c.descriptor), c.env) << c.what;
}

class RvPushIOSTest : public AdsFixture {
protected:
    std::unique_ptr<RvPushIOS> make(const std::string& descriptor = kProductionLive) {
        auto p = std::make_unique<RvPushIOS>(*rt, main->push_app_id(), main->push_client_id(), main->domain(),
                                             main->mainRecord(), descriptor);
        // The object keeps a pointer to the field, which is safe to use because the field belongs
        // to the test and outlives the local object.
        p->log = &log;
        return p;
    }
    TextField log;
};

TEST_F(RvPushIOSTest, ADescriptorWithoutAnEnvironmentRegistersNothing) {
    auto p = make("<plist></plist>");
    EXPECT_EQ(p->apn_div(), "");
    p->_regist();
    // Without an environment _regist() leaves before it stamps the date or logs, so the minute
    // guard is not started either.
    EXPECT_EQ(p->regDate(), 0);
    EXPECT_EQ(log.text(), "");
}

TEST_F(RvPushIOSTest, TheShippedDescriptorNamesProduction) {
    EXPECT_EQ(rt->applicationDescriptor(), "");  // this fixture's asset folder ships none
    // Copied after the first read came back empty; the second read finds the file, so the
    // descriptor is not cached.
    std::filesystem::copy_file(std::filesystem::path(TAVRO_ASSET_DIR) / "application.xml",
                               dir / "assets" / "application.xml");
    EXPECT_EQ(RvPushIOS::environmentOf(rt->applicationDescriptor()), "production");
}

TEST_F(RvPushIOSTest, ASecondRegistrationWithinAMinuteIsIgnored) {
    auto p = make();
    const int64_t t0 = rt->clock().unixSeconds();
    p->_regist();
    EXPECT_EQ(p->regDate(), t0);
    EXPECT_NE(log.text().find("not supported"), std::string::npos);  // desktop: no notification styles
    rt->sleep(59);
    p->_regist();
    EXPECT_EQ(p->regDate(), t0);
    rt->sleep(1);
    // The limit is inclusive: 59 s after t0 is refused, 60 s is accepted. The refused call must
    // not renew the date, or this one would come just 1 s after it.
    p->_regist();
    EXPECT_EQ(p->regDate(), t0 + 60);
}

TEST_F(RvPushIOSTest, TheTokenIsReportedAndOnly200CountsAsAccepted) {
    // The token is form-encoded: "ab cd/12" becomes "ab+cd%2F12", with a plus for the space.
    const std::string query = "/APN/regist.php?registration_id=ab+cd%2F12&app_id=qx-tavro&client_id=1&apn_div=production";
    for (int status : {404, 200}) {
        Record& so = main->mainRecord();
        // Cleared in each pass, so that the entries seen below come from this pass's status.
        so.remove("pushYes");
        so.remove("pushComp");
        answer(query, status, "");
        auto p = make();
        p->onToken("ab cd/12");
        // Set before any answer has been waited for, so pushYes does not depend on the host
        // accepting the token.
        EXPECT_EQ(so.get("pushYes"), 1);
        EXPECT_EQ(requests().back(), at(query));
        // "complete" is logged for the 404 as well; it marks the end of the request, and pushComp
        // alone tells acceptance.
        ASSERT_TRUE(net([&] { return log.text().find("complete") != std::string::npos; })) << status;
        EXPECT_EQ(so.has("pushComp"), status == 200) << status;
        // Left in place, the old "complete" would end the next pass's wait at once.
        log.setText("");
    }
    rt->services().store().sync();  // the writer has the flushed rows on disk
    RecordStore other(rt->dataDir());  // both writes were flushed
    EXPECT_EQ(other.open("tavro").get("pushComp"), 1);
    EXPECT_EQ(other.open("tavro").get("pushYes"), 1);
}

}  // namespace
}  // namespace tavro::test
