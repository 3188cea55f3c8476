// A banner slot's listeners go with their owner: the order they run in, an owner gone with its own
// event, a slot gone before the owner, and a handle reset to listen anew.
#include "AdsFixture.h"

namespace tavro::test {
namespace {

class AdListenerTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        ad = std::make_unique<Ad>(*main, at("/ad/tavro/tavro_fotter.php" + kQuery), 60);
    }
    void TearDown() override {
        ad.reset();  // before the runtime its web view lives in
        AdsFixture::TearDown();
    }
    AdListener note(std::string what) {
        return [this, what](const AdEvent& e) { log.push_back(what + (e.target == ad.get() ? "" : " (other slot)")); };
    }
    std::unique_ptr<Ad> ad;
    std::vector<std::string> log;
};

TEST_F(AdListenerTest, HigherPrioritiesFirstThenInTheOrderAddedWhileTheHandlesStay) {
    std::vector<AdListenerHandle> held;
    held.push_back(ad->addEventListener(Ad::CLICK, note("a")));
    held.push_back(ad->addEventListener(Ad::CLICK, note("high"), 5));
    held.push_back(ad->addEventListener(Ad::CLICK, note("b")));
    held.push_back(ad->addEventListener(Ad::DISPLAY_OK, note("shown")));
    EXPECT_TRUE(ad->dispatchEvent(Ad::CLICK));
    EXPECT_EQ(log, (std::vector<std::string>{"high", "a", "b"}));

    held.erase(held.begin());  // "a" let go of
    log.clear();
    ad->dispatchEvent(Ad::CLICK);
    EXPECT_EQ(log, (std::vector<std::string>{"high", "b"}));
    held.clear();
    EXPECT_FALSE(ad->hasEventListener(Ad::CLICK));
    EXPECT_FALSE(ad->dispatchEvent(Ad::CLICK));
}

TEST_F(AdListenerTest, AResetHandleListensAnew) {
    AdListenerHandle h = ad->addEventListener(Ad::CLICK, note("one"));
    h.reset();
    ad->dispatchEvent(Ad::CLICK);
    h = ad->addEventListener(Ad::CLICK, note("two"));
    ad->dispatchEvent(Ad::CLICK);
    h = ad->addEventListener(Ad::CLICK, note("three"));  // the old one goes
    ad->dispatchEvent(Ad::CLICK);
    EXPECT_EQ(log, (std::vector<std::string>{"two", "three"}));
    EXPECT_FALSE(ad->addEventListener(Ad::CLICK, nullptr).attached());
}

// An owner torn down by its own report (a screen closed when its banner fails): its second
// listener, due in the same dispatch, is not run on the freed owner; others still are. The slot
// freed by a listener stops the dispatch at once.
TEST_F(AdListenerTest, AnOwnerOrSlotGoneWithItsOwnEventIsNotCalledAgain) {
    struct Owner {
        explicit Owner(std::vector<std::string>& l) : log(l) {}
        std::vector<std::string>& log;
        AdListenerHandle first, second;
    };
    auto owner = std::make_unique<Owner>(log);
    owner->first = ad->addEventListener(Ad::DISPLAY_NG, [&](const AdEvent&) {
        log.push_back("owner closes");
        owner.reset();
    });
    owner->second =
        ad->addEventListener(Ad::DISPLAY_NG, [o = owner.get()](const AdEvent&) { o->log.push_back("second"); });
    AdListenerHandle other = ad->addEventListener(Ad::DISPLAY_NG, note("other"));
    ad->dispatchEvent(Ad::DISPLAY_NG);
    EXPECT_EQ(log, (std::vector<std::string>{"owner closes", "other"}));

    log.clear();
    AdListenerHandle freeing = ad->addEventListener(Ad::CLICK, [&](const AdEvent&) { ad.reset(); }, 1);
    AdListenerHandle after = ad->addEventListener(Ad::CLICK, note("after"));
    Ad* raw = ad.get();
    raw->dispatchEvent(Ad::CLICK);
    EXPECT_EQ(ad, nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(AdListenerTest, AHandleOutlivingItsSlotLetsGoQuietly) {
    AdListenerHandle h = ad->addEventListener(Ad::CLICK, note("click"));
    AdListenerHandle kept = ad->addEventListener(Ad::CLICK, note("kept"));
    EXPECT_TRUE(h.attached());
    ad.reset();
    EXPECT_FALSE(h.attached());
    h.reset();
}  // kept goes here, with nothing to detach from

}  // namespace
}  // namespace tavro::test
