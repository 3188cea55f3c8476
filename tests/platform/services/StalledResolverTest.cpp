// A DNS server that never answers (a captive portal, Wi-Fi without internet) must not stall the
// frames: cancelling a request, timing it out or closing the client while its name resolves
// returns at once.
//
// This binary stands in for the system's resolver: libcurl's resolver thread calls the
// getaddrinfo below, which for names under ".stalled.test" waits as an unanswered DNS query
// would, and for every other name asks the real one.
#include <dlfcn.h>
#include <netdb.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>

#include "PollUntil.h"
#include "services/HttpClient.h"

namespace {

// Far longer than the test's bounds: a client that waits for a stalled resolve fails them.
constexpr auto kStall = std::chrono::seconds(40);

std::mutex stallMutex;
std::condition_variable stallEnded;
bool released = false;
std::atomic<int> stalled{0};  // resolver calls waiting now

bool isStalledName(const char* node) {
    static const char kSuffix[] = ".stalled.test";
    const size_t n = node ? std::strlen(node) : 0, s = sizeof kSuffix - 1;
    return n > s && std::strcmp(node + n - s, kSuffix) == 0;
}

void releaseStalledResolves() {
    {
        std::lock_guard lock(stallMutex);
        released = true;
    }
    stallEnded.notify_all();
}

}  // namespace

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** res) {
    if (isStalledName(node)) {
        ++stalled;
        std::unique_lock lock(stallMutex);
        stallEnded.wait_for(lock, kStall, [] { return released; });
        --stalled;
        return EAI_AGAIN;
    }
    using Real = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return real(node, service, hints, res);
}

namespace tavro {
namespace {

using Clock = std::chrono::steady_clock;

class StalledResolverTest : public ::testing::Test {
protected:
    ~StalledResolverTest() override {
        releaseStalledResolves();
        // Let the let-go resolver threads end before the next test (and the leak check) runs.
        test::pollUntil([] {}, [] { return stalled.load() == 0; }, 10000);
        std::lock_guard lock(stallMutex);
        released = false;
    }

    static std::string address(int n) { return "http://ads" + std::to_string(n) + ".stalled.test/ad"; }

    // Polls frames until `count` resolver calls are waiting, so a cancel really meets one.
    static bool waitForStalled(HttpClient& http, int count) {
        return test::pollUntil([&] { http.poll(); }, [&] { return stalled.load() >= count; }, 10000);
    }
};

TEST_F(StalledResolverTest, CancellingWhileTheNameResolvesNeverWaits) {
    HttpClient http;
    constexpr int kRequests = 12;  // an ad's reloads, a web view's navigations...
    int calls = 0;
    Clock::duration worstCancel{};
    for (int i = 0; i < kRequests; ++i) {
        HttpRequestId id = http.get(address(i), 30000, [&](const HttpResponse&) { ++calls; });
        ASSERT_TRUE(waitForStalled(http, i + 1)) << "the resolver was never asked for " << address(i);
        auto start = Clock::now();
        http.cancel(id);
        http.poll();
        worstCancel = std::max(worstCancel, Clock::now() - start);
    }
    EXPECT_LT(worstCancel, std::chrono::seconds(2));
    EXPECT_EQ(http.pending(), 0u);
    EXPECT_EQ(calls, 0);
}

TEST_F(StalledResolverTest, TimeOutsAndClosingWhileTheNameResolvesNeverWait) {
    auto start = Clock::now();
    {
        HttpClient http;
        std::vector<HttpResponse> answers;
        for (int i = 0; i < 4; ++i)
            http.get(address(i), 200, [&](const HttpResponse& r) { answers.push_back(r); });
        ASSERT_TRUE(test::pollUntil([&] { http.poll(); }, [&] { return answers.size() == 4; }, 15000));
        for (const HttpResponse& r : answers) EXPECT_EQ(r.error, HttpResponse::Error::Timeout) << r.message;

        // Still resolving when the game closes.
        http.get(address(10), 30000, [](const HttpResponse&) {});
        http.get(address(11), 30000, [](const HttpResponse&) {});
        ASSERT_TRUE(waitForStalled(http, 6));
    }
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(15));
}

}  // namespace
}  // namespace tavro
