/*
 * Drives WebViewHost and its views against a local HTTP server and checks loading, link presses,
 * stacking, drawing and revision counting. The fixture serves a few small pages, and loaded()
 * creates a view, hooks its listeners to the fixture's counters and polls until the page
 * completes. Progress comes from polling the HTTP client first and then the host, so each wait
 * runs both. The counters are shared by the views loaded() makes in one test, which is why tests
 * compare them with a value saved beforehand.
 */
#include "services/WebViewHost.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "PollUntil.h"
#include "services/HtmlPage.h"
#include "TestHttpServer.h"

namespace tavro {
namespace {

using test::TestHttpServer;

class WebViewTest : public ::testing::Test {
protected:
    WebViewTest() : host(http) {
        // The markup mixes forms on purpose: an upper-case TITLE with spaces and an entity, an
        // unquoted attribute, a single-quoted relative href and an unquoted absolute one. With no
        // margin and 100-pixel block links, the first link covers rows 0 to 99 of the page and the
        // second rows 100 to 199, and the press tests count on those positions.
        server.route("/ad", {200, "<html><head><TITLE> Spring &amp; sale </TITLE>"
                                  "<style>body { margin: 0 } a { display: block; height: 100px }</style></head>"
                                  "<body><a class=x href='next?id=2'>go</a><a href=/other>no</a></body></html>",
                             "", false});
        server.route("/next?id=2", {200, "<title>Next page</title>", "", false});
        server.route("/moved", {302, "", "/ad", false});
        server.route("/silent", {200, "", "", true});
    }

    // Loads a page into a fresh view and waits for it.
    WebView& loaded(const std::string& path, Rect viewport) {
        // The host owns the view; the reference stays usable until host.destroy() and must survive
        // later create() calls, since tests hold several views at once.
        WebView& v = host.create();
        v.setViewport(viewport);
        v.addCompleteListener([this] { ++completes; });
        v.addErrorListener([this](const std::string&) { ++errors; });
        v.addLocationChangeListener([this](const std::string& url) { changes.push_back(url); });
        // Saved before loadURL() so that only a completion after this point ends the wait. A view
        // still loading from earlier in the test would end it too.
        int before = completes;
        v.loadURL(server.url(path));
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // to return the view.
        EXPECT_TRUE(test::pollUntil([&] { http.poll(), host.poll(); }, [&] { return completes > before; })) << path;
        return v;
    }

    // Declaration order matters: host is constructed from http, so http must come first.
    // Destruction runs backwards, taking the host down before the client it was given.
    TestHttpServer server;
    HttpClient http;
    WebViewHost host;
    int completes = 0, errors = 0;
    std::vector<std::string> changes;
};

TEST_F(WebViewTest, PageTitleLocationAndLinks) {
    WebView& v = loaded("/ad", {0, 0, 450, 375});
    // Entity decoded and outer spaces trimmed, while the inner ones stay.
    EXPECT_EQ(v.title(), "Spring & sale");
    EXPECT_EQ(v.location(), server.url("/ad"));
    EXPECT_EQ(v.status(), 200);
    ASSERT_TRUE(v.page());
    // Links come in document order, already resolved against the page's address: 'next?id=2' on
    // /ad becomes /next?id=2.
    EXPECT_EQ(v.page()->links(), (std::vector<std::string>{server.url("/next?id=2"), server.url("/other")}));
    EXPECT_FALSE(v.loading());

    WebView& moved = loaded("/moved", {0, 0, 10, 10});
    EXPECT_EQ(moved.location(), server.url("/ad"));  // where the redirect ended
    EXPECT_EQ(changes.back(), server.url("/ad"));
}

TEST_F(WebViewTest, ATapAsksFirstAndACancelledChangeLoadsNothing) {
    WebView& v = loaded("/ad", {100, 100, 300, 200});
    std::vector<std::string> asked;
    bool veto = true;
    // Captures veto by reference, so clearing it further down lets the same listener approve a
    // later press.
    v.addLocationChangingListener([&](LocationChanging& e) {
        asked.push_back(e.url);
        if (veto) e.cancel();
    });
    // A cancelled change must not reach the network, so the log has to keep this length after the
    // press.
    size_t requests = http.requestLog().size();

    EXPECT_TRUE(host.press({150, 150}));  // the view takes the press even when it goes nowhere
    EXPECT_EQ(asked, std::vector<std::string>{server.url("/next?id=2")});
    EXPECT_FALSE(v.loading());
    EXPECT_EQ(v.location(), server.url("/ad"));
    EXPECT_EQ(http.requestLog().size(), requests);

    // The view spans x 100 to 399 and y 100 to 299. This press is at (299, 150) inside it: the
    // last column, in the second link's rows, so a block link is hit across its whole width. The
    // listener still cancels here.
    EXPECT_TRUE(host.press({399, 250}));  // under the second link
    EXPECT_EQ(asked.back(), server.url("/other"));

    veto = false;
    int before = completes;
    // Row 199 is row 99 of the page, the last one of the first link; one row further down would be
    // the second.
    EXPECT_TRUE(host.press({399, 199}));
    ASSERT_TRUE(test::pollUntil([&] { http.poll(), host.poll(); }, [&] { return completes > before; }));
    EXPECT_EQ(v.location(), server.url("/next?id=2"));
    EXPECT_EQ(v.title(), "Next page");
    EXPECT_EQ(changes.back(), server.url("/next?id=2"));
}

TEST_F(WebViewTest, PressesOutsideHiddenOrUnderAnotherViewGoElsewhere) {
    // Covers x -200 to 199 and y 900 to 1099, so the view created next, at x 0 to 49 and y 950 to
    // 999, lies wholly within it.
    WebView& below = loaded("/ad", {-200, 900, 400, 200});  // partly off the 640 x 960 stage
    WebView& above = host.create();
    above.setViewport({0, 950, 50, 50});
    int belowAsked = 0;
    below.addLocationChangingListener([&](LocationChanging& e) { ++belowAsked, e.cancel(); });

    EXPECT_FALSE(host.press({300, 950}));  // beside both
    EXPECT_TRUE(host.press({10, 960}));    // on the later view: it is on top
    EXPECT_EQ(belowAsked, 0);
    // Lands at (100, 100) in the lower view, the first row of its second link. Presses are matched
    // to the viewport, not cut off at the stage's edge.
    EXPECT_TRUE(host.press({-100, 1000}));  // off-stage part of the lower view
    EXPECT_EQ(belowAsked, 1);

    below.setViewport({-200, 900, 0, 200});  // empty: hidden
    EXPECT_FALSE(host.press({-100, 1000}));
    host.destroy(above);
    EXPECT_EQ(host.size(), 1u);
    // The same point as the press that the upper view took: with that view destroyed and the other
    // one empty, nobody takes it. An empty view still counts in size().
    EXPECT_FALSE(host.press({10, 960}));
}

TEST_F(WebViewTest, OnlyWebAddressesLoadAndStopEndsALoadQuietly) {
    WebView& v = loaded("/ad", {0, 0, 100, 100});
    int before = errors;
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "data:text/html,x"}) v.loadURL(url);
    // Asks for at least one error and not three, because a load that is replaced by the next need
    // not report its own.
    ASSERT_TRUE(test::pollUntil([&] { http.poll(), host.poll(); }, [&] { return errors >= before + 1; }));
    EXPECT_EQ(v.location(), server.url("/ad"));  // each load replaced the last; none moved the view

    // Both counters are summed, so a stopped load that reported either success or failure would
    // show.
    int done = completes + errors;
    v.loadURL(server.url("/silent"));
    EXPECT_TRUE(v.loading());
    v.stop();
    EXPECT_FALSE(v.loading());
    for (int frame = 0; frame < 50; ++frame) http.poll();
    EXPECT_EQ(completes + errors, done);
    // Stopping also drops the HTTP request, so nothing stays pending in the client.
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(WebViewTest, TenViewsLoadAtOnce) {
    std::vector<WebView*> views;
    for (int i = 0; i < 10; ++i) {
        views.push_back(&host.create());
        views.back()->addCompleteListener([this] { ++completes; });
        views.back()->loadURL(server.url("/ad"));
    }
    // Each test gets a new fixture, so completes starts at 0 and 10 stands for one completion per
    // view. The titles are then read through pointers taken while further views were being
    // created.
    ASSERT_TRUE(test::pollUntil([&] { http.poll(), host.poll(); }, [&] { return completes == 10; }));
    for (WebView* v : views) EXPECT_EQ(v->title(), "Spring & sale");
}

// Records what the host draws.
struct RecordingCanvas : Canvas {
    // Fills, strokes and images are stored after the matrix is applied, so they compare directly
    // with viewports. Clips come without a matrix and are stored as given.
    std::vector<Rect> fills, strokes, clips, images;
    // Goes up on push and down on pop; anything but 0 after a draw means an unbalanced clip.
    int openClips = 0;
    void fillRect(const Matrix& m, const Rect& r, Color, double) override { fills.push_back(m.applyBounds(r)); }
    void fillRoundRect(const Matrix&, const Rect&, double, Color, double) override {}
    void fillEllipse(const Matrix&, const Rect&, Color, double) override {}
    void fillGradient(const Matrix&, const Rect&, const GradientStop*, int, bool, double) override {}
    void strokeRect(const Matrix& m, const Rect& r, double, Color, double) override { strokes.push_back(m.applyBounds(r)); }
    void drawImage(const Matrix& m, const Image&, const Rect&, const Rect& dst, double) override {
        images.push_back(m.applyBounds(dst));
    }
    void pushClip(const Rect& r) override { clips.push_back(r), ++openClips; }
    void popClip() override { --openClips; }
};

TEST_F(WebViewTest, DrawsEachShownViewsPictureInItsViewportAndBlankBeforeAPage) {
    const Rect where{20, 40, 450, 375};
    loaded("/ad", where);
    host.create().setViewport({0, 0, 0, 0});  // hidden: draws nothing
    host.create().setViewport({500, 0, 100, 50});  // no page yet: blank
    RecordingCanvas canvas;
    host.draw(canvas);
    ASSERT_EQ(canvas.images.size(), 1u);
    EXPECT_EQ(canvas.images[0], where);
    ASSERT_EQ(canvas.fills.size(), 1u);
    EXPECT_EQ(canvas.fills[0], (Rect{500, 0, 100, 50}));
    // One clip per shown view, in creation order, and none for the hidden view. The loaded view
    // adds an image but no fill, which is why fills holds only the blank one.
    EXPECT_EQ(canvas.clips, (std::vector<Rect>{where, {500, 0, 100, 50}}));
    EXPECT_EQ(canvas.openClips, 0);
}

// The renderer redraws when the host's revision moves: every change to what is drawn moves it,
// and it never comes back to a value it had (a destroyed view cannot undo its changes).
TEST_F(WebViewTest, TheHostRevisionMovesWithEveryChangeDrawnAndNeverBack) {
    std::vector<uint64_t> seen{host.revision()};
    // Compares with every value seen so far, not just the last, so a revision that returned to an
    // older value fails too.
    auto changed = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(std::find(seen.begin(), seen.end(), host.revision()), seen.end());
        seen.push_back(host.revision());
    };
    WebView& a = host.create();
    changed("created");
    a.setViewport({0, 0, 100, 100});
    changed("viewport");
    a.setViewport({0, 0, 100, 100});
    EXPECT_EQ(host.revision(), seen.back());  // the same viewport again
    WebView& b = loaded("/ad", {0, 0, 50, 50});
    changed("a page in");
    // Takes away a view that had added several changes of its own. A revision made by summing the
    // counters of the living views would drop back here to a value already seen.
    host.destroy(b);
    changed("destroyed");
    host.destroy(a);
    changed("the last destroyed");
}

}  // namespace
}  // namespace tavro
