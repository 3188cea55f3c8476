/*
 * Runs HttpClient against a small local server and checks answers, failures, cancelling and the
 * request log. get() only queues a request and returns its id; the callback runs later, from
 * poll(), on the caller's thread of control. Every outcome arrives through that one callback, with
 * an error kind telling failures apart. The tests therefore poll in a loop until a result is in or
 * nothing is pending.
 */
#include "services/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "PollUntil.h"
#include "TestHttpServer.h"

namespace tavro {
namespace {

using Error = HttpResponse::Error;
using test::TestHttpServer;

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() {
        // In order: status, body, redirect target, and whether the server leaves the request
        // unanswered.
        server.route("/ok", {200, "<title>Ad</title>hello", "", false});
        server.route("/silent", {200, "", "", true});
        server.route("/to-file", {302, "", "file:///etc/passwd", false});
        server.route("/to-ok", {302, "", "/ok", false});
    }

    // One request, polled to its end.
    HttpResponse fetch(const std::string& url, int timeoutMs = 5000) {
        std::optional<HttpResponse> got;
        http.get(url, timeoutMs, [&](const HttpResponse& r) { got = r; });
        // The 10 seconds here are longer than the client's default 5, so a request that hangs ends
        // through its own timeout first.
        EXPECT_TRUE(test::pollUntil([&] { http.poll(); }, [&] { return got.has_value(); }, 10000)) << url;
        // If no answer came, the failure is already recorded, and an empty response lets the
        // calling test go on without reading an unset value.
        return got.value_or(HttpResponse{});
    }

    // Declared before the client so that it is destroyed after it, and requests still open at the
    // end of a test have a live server.
    TestHttpServer server;
    HttpClient http;
};

TEST_F(HttpClientTest, AnswersComeWithStatusAndBody) {
    HttpResponse ok = fetch(server.url("/ok"));
    ASSERT_TRUE(ok.ok()) << ok.message;
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "<title>Ad</title>hello");

    HttpResponse missing = fetch(server.url("/nothing-here"));
    // A 404 is an answer like any other: ok() tells that the exchange worked, and the status has
    // to be checked separately.
    ASSERT_TRUE(missing.ok()) << missing.message;
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "not here");

    HttpResponse moved = fetch(server.url("/to-ok"));
    ASSERT_TRUE(moved.ok()) << moved.message;
    EXPECT_EQ(moved.body, "<title>Ad</title>hello");
    // The redirect gives just "/ok"; it is resolved against the server's address, and finalUrl
    // holds the full result.
    EXPECT_EQ(moved.finalUrl, server.url("/ok"));
}

// Refused covers both an address asked for directly and one reached by redirect, so the scheme is
// checked at each hop and not only in get().
TEST_F(HttpClientTest, FailuresAreErrorEvents) {
    struct Case {
        const char* what;
        std::string url;
        int timeoutMs;
        Error error;
    } cases[] = {
        {"closed port", "http://127.0.0.1:" + std::to_string(TestHttpServer::closedPort()) + "/", 5000, Error::Io},
        {"server never answers", server.url("/silent"), 300, Error::Timeout},
        {"redirect to file:", server.url("/to-file"), 5000, Error::Refused},
        {"file: asked", "file:///etc/passwd", 5000, Error::Refused},
        {"no host set", "/ad/tavro/tavro_fotter.php?app_id=85", 5000, Error::Refused},
    };
    for (const auto& c : cases) {
        auto start = std::chrono::steady_clock::now();
        HttpResponse r = fetch(c.url, c.timeoutMs);
        EXPECT_EQ(r.error, c.error) << c.what << ": " << r.message;
        EXPECT_FALSE(r.message.empty()) << c.what;
        EXPECT_EQ(r.body, "") << c.what;
        // Three seconds is below the 5 second timeout of most cases, so a closed port or a refused
        // address must fail by itself and not by running out of time.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << c.what;
    }
}

TEST_F(HttpClientTest, BodiesOverTheCapAreErrorsNotCutOffPages) {
    // The cap is inclusive: a body of exactly kMaxBody bytes arrives whole and one byte more is an
    // error.
    const std::string atCap(HttpClient::kMaxBody, 'b');
    const std::string over = atCap + "!";
    server.route("/at-cap", {200, atCap, "", false});
    server.route("/over", {200, over, "", false});
    // With no length to look at beforehand, the client can notice the excess only by counting
    // bytes as they come in.
    server.route("/over-unsized", {200, over, "", false, true});  // no length announced

    HttpResponse full = fetch(server.url("/at-cap"));
    ASSERT_TRUE(full.ok()) << full.message;
    EXPECT_EQ(full.body.size(), HttpClient::kMaxBody);
    for (const char* path : {"/over", "/over-unsized"}) {
        HttpResponse r = fetch(server.url(path));
        EXPECT_EQ(r.error, Error::TooLarge) << path << ": " << r.message;
        EXPECT_TRUE(r.body.empty()) << path;
    }
}

TEST_F(HttpClientTest, CompletionsRunOnlyInPollAndPollNeverBlocks) {
    int calls = 0;
    http.get("javascript:alert(1)", 1000, [&](const HttpResponse&) { ++calls; });
    http.get(server.url("/silent"), 60000, [&](const HttpResponse&) { ++calls; });
    EXPECT_EQ(calls, 0);  // not even the refused one runs inside get()
    auto start = std::chrono::steady_clock::now();
    // The silent request has a minute to go, so a poll() that waited for it would overrun the half
    // second. One of these calls delivers the refusal.
    for (int frame = 0; frame < 20; ++frame) http.poll();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(http.pending(), 1u);
}

TEST_F(HttpClientTest, CancelledRequestsNeverComplete) {
    int calls = 0;
    // The 200 ms timeout is half the polling time below, so without the cancel its callback would
    // have run before the final check.
    HttpRequestId slow = http.get(server.url("/silent"), 200, [&](const HttpResponse&) { ++calls; });
    HttpRequestId refused = http.get("ftp://127.0.0.1/", 200, [&](const HttpResponse&) { ++calls; });
    // A callback may cancel a request finishing in the same poll.
    HttpRequestId later = 0;
    // `later` is captured by reference and still 0 here; it gets its id on the next line, before
    // any poll() can run this callback.
    http.get("file:///x", 200, [&](const HttpResponse&) { http.cancel(later); });
    later = http.get("file:///y", 200, [&](const HttpResponse&) { ++calls; });
    http.cancel(slow);
    http.cancel(refused);
    http.cancel(9999);  // unknown: ignored
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (std::chrono::steady_clock::now() < end) http.poll();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(HttpClientTest, EveryAddressAskedIsLoggedInOrder) {
    fetch(server.url("/ok"));
    fetch("file:///etc/passwd");
    fetch(server.url("/to-ok"));
    // Refused addresses are logged too, but the target of a redirect is not: "/to-ok" leads to
    // "/ok" and adds one entry.
    EXPECT_EQ(http.requestLog(),
              (std::vector<std::string>{server.url("/ok"), "file:///etc/passwd", server.url("/to-ok")}));
}

// A game that runs for hours against a host that is down, or a host setting of a megabyte, keeps
// a log of bounded size: the latest addresses, each cut to a bounded length.
TEST_F(HttpClientTest, TheLogKeepsOnlyTheLatestAddresses) {
    // An ftp address is refused without using the network, which keeps thousands of requests of a
    // megabyte each quick.
    const std::string huge = "ftp://" + std::string(1 << 20, 'h') + "/";
    constexpr size_t kAsked = 2000;
    // Odd numbers ask for the huge address and even ones for a numbered file, with no callback to
    // run. The last, 1999, is odd, so the newest entry is the huge one.
    for (size_t i = 0; i < kAsked; ++i) http.get(i % 2 ? huge : "file:///" + std::to_string(i), 1000, nullptr);
    ASSERT_TRUE(test::pollUntil([&] { http.poll(); }, [&] { return http.pending() == 0; }));
    const auto& log = http.requestLog();
    ASSERT_EQ(log.size(), AddressLog::kEntries);
    // The oldest entry left is number kAsked - kEntries. That must be even to be a numbered file,
    // so the check depends on both constants being even.
    EXPECT_EQ(log.front(), "file:///" + std::to_string(kAsked - AddressLog::kEntries));
    EXPECT_EQ(log.back(), huge.substr(0, AddressLog::kLength));
    fetch(server.url("/ok"));
    EXPECT_EQ(http.requestLog().back(), server.url("/ok"));
    // The log is full, so adding one address has to push out the oldest.
    EXPECT_EQ(http.requestLog().size(), AddressLog::kEntries);
}

}  // namespace
}  // namespace tavro
