// The web views against pages in the ad server's shapes, served from 127.0.0.1: what they draw
// (stored pictures), where their links lie, their titles and their events.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PollUntil.h"
#include "TestHttpServer.h"
#include "services/HtmlPage.h"
#include "services/ImageDecoder.h"
#include "services/WebViewHost.h"
#include "text/FontBook.h"
#include "time/Clock.h"

namespace tavro {
namespace {

using test::TestHttpServer;
namespace fs = std::filesystem;

const fs::path kPages = fs::path(TAVRO_SOURCE_DIR) / "tests/platform/services/adpages";
const fs::path kGolden = fs::path(TAVRO_SOURCE_DIR) / "tests/platform/services/golden";

std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ManualClock : Clock {
    int64_t ms = 0;
    int64_t millis() const override { return ms; }
    int64_t unixSeconds() const override { return ms / 1000; }
};

// The stored picture's pixels, or empty when there is none.
std::vector<uint32_t> goldenPixels(const fs::path& file, int& w, int& h) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    w = s->w, h = s->h;
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        std::memcpy(px.data() + size_t(y) * size_t(w), static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch),
                    size_t(w) * 4);
    SDL_FreeSurface(s);
    return px;
}

void savePicture(const Image& img, const fs::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(img.pixels().data()), img.width(),
                                                        img.height(), 32, img.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

class WebPageTest : public ::testing::Test {
protected:
    WebPageTest() : host(http) {
        for (const char* page : {"banner", "rect", "icon", "full", "wall", "broken-image", "soup", "footer", "feed",
                                 "refresh", "base"})
            server.route(std::string("/") + page, {200, fileText(kPages / (std::string(page) + ".html")), "", false});
        for (const auto& f : fs::directory_iterator(kPages / "img"))
            server.route("/img/" + f.path().filename().string(), {200, fileText(f.path()), "", false});
        server.route("/moved", {302, "", "/banner", false});
        server.route("/img/silent.png", {200, "", "", true});
        host.setClock(&clock);
    }

    void frame() {
        http.poll();
        host.poll();
    }

    // A view showing a page, its pictures in.
    WebView& show(const std::string& path, Rect viewport) {
        WebView& v = host.create();
        v.setViewport(viewport);
        v.addLocationChangeListener([this](const std::string& url) { events.push_back("change " + url); });
        v.addCompleteListener([this, &v] { events.push_back("complete " + v.title()); });
        v.addErrorListener([this](const std::string&) { events.push_back("error"); });
        v.loadURL(server.url(path));
        EXPECT_TRUE(test::pollUntil([&] { frame(); }, [&] { return !v.loading() && !v.picturesLoading(); })) << path;
        frame();
        return v;
    }

    std::string at(const std::string& path) const { return server.url(path); }

    TestHttpServer server;
    HttpClient http;
    WebViewHost host;
    ManualClock clock;
    std::vector<std::string> events;
};

// Each page as the player sees it, against a stored picture (checked by eye against a browser's
// rendering of the same page). TAVRO_UPDATE_GOLDEN=1 writes the pictures anew.
TEST_F(WebPageTest, PagesDrawAsStored) {
    struct Case {
        const char* page;
        int width, height;
    };
    const Case cases[] = {{"banner", 300, 250}, {"rect", 600, 500},        {"icon", 120, 100},
                          {"full", 480, 400},   {"wall", 500, 420},        {"broken-image", 300, 250},
                          {"soup", 300, 250},   {"footer", 640, 100},      {"feed", 465, 112}};
    const bool update = std::getenv("TAVRO_UPDATE_GOLDEN") && *std::getenv("TAVRO_UPDATE_GOLDEN") == '1';
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        WebView& v = show(std::string("/") + c.page, {0, 0, double(c.width), double(c.height)});
        ASSERT_TRUE(v.picture());
        const Image& pic = *v.picture();
        ASSERT_EQ(pic.width(), c.width);
        ASSERT_EQ(pic.height(), c.height);
        const fs::path golden = kGolden / (std::string(c.page) + ".png");
        const fs::path shot = fs::temp_directory_path() / ("tavro-web-" + std::string(c.page) + ".png");
        savePicture(pic, shot);
        if (update) fs::copy_file(shot, golden, fs::copy_options::overwrite_existing);
        int w = 0, h = 0;
        const std::vector<uint32_t> want = goldenPixels(golden, w, h);
        ASSERT_FALSE(want.empty()) << "no stored picture " << golden;
        EXPECT_TRUE(w == c.width && h == c.height && want == pic.pixels()) << "differs from " << golden << "; see " << shot;
    }
}

// A tap follows the link under it, wherever it lies in the page, and only that one.
TEST_F(WebPageTest, ATapFollowsTheLinkUnderIt) {
    struct Case {
        const char* page;
        Rect viewport;
        Point tap;
        const char* link;  // "" for none
    };
    const Case cases[] = {
        {"banner", {100, 200, 300, 250}, {250, 300}, "/go/spring"},       // on the picture
        {"banner", {100, 200, 300, 250}, {120, 430}, "/go/spring-text"},  // on the line of text below it
        {"rect", {0, 0, 600, 500}, {500, 385}, "/go/summer-install"},     // the floated button
        {"rect", {0, 0, 600, 500}, {30, 20}, ""},                         // the heading links nowhere
        {"rect", {0, 0, 600, 500}, {300, 480}, ""},                       // below everything
        {"full", {80, 280, 480, 400}, {528, 308}, "/close"},              // the placed close link
        {"full", {80, 280, 480, 400}, {320, 620}, "/go/full-more"},
        {"wall", {0, 0, 500, 420}, {450, 170}, "/go/app2"},               // the second row's button
        {"wall", {0, 0, 500, 420}, {40, 340}, "/go/app4"},                // the fourth row's icon
        {"wall", {0, 0, 500, 420}, {250, 340}, ""},                       // its description is no link
        {"soup", {0, 0, 300, 250}, {140, 94}, "/go/soup-a"},              // inside <b> inside the link
        {"icon", {0, 0, 120, 100}, {60, 85}, "/go/icon-app"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " at " + std::to_string(c.tap.x) + "," + std::to_string(c.tap.y));
        WebView& v = show(std::string("/") + c.page, c.viewport);
        std::vector<std::string> asked;
        v.addLocationChangingListener([&](LocationChanging& e) { asked.push_back(e.url), e.cancel(); });
        EXPECT_TRUE(host.press(c.tap));
        EXPECT_EQ(asked, *c.link ? std::vector<std::string>{at(c.link)} : std::vector<std::string>{});
        host.destroy(v);
    }
}

TEST_F(WebPageTest, TitlesAndEventsInOrder) {
    show("/banner", {0, 0, 300, 250});
    show("/moved", {0, 0, 300, 250});  // a redirect moves the location on
    WebView& failed = host.create();
    failed.addLocationChangeListener([this](const std::string& url) { events.push_back("change " + url); });
    failed.addErrorListener([this](const std::string&) { events.push_back("error"); });
    failed.addCompleteListener([this] { events.push_back("complete"); });
    const std::string nowhere = "http://127.0.0.1:" + std::to_string(TestHttpServer::closedPort()) + "/banner";
    failed.loadURL(nowhere);
    ASSERT_TRUE(test::pollUntil([&] { frame(); }, [&] { return !failed.loading(); }));
    EXPECT_EQ(events, (std::vector<std::string>{
                          "change " + at("/banner"), "complete 春のパズル祭り",                           //
                          "change " + at("/moved"), "change " + at("/banner"), "complete 春のパズル祭り",  //
                          "change " + nowhere, "error"}));
    EXPECT_EQ(failed.title(), "");
    EXPECT_FALSE(failed.picture());  // nothing shows a page that is not there
}

// The refresh tag moves the page on once its delay has passed on the runtime's clock, like a
// redirect: it does not ask, as a tap does.
TEST_F(WebPageTest, ARefreshTagMovesOnAfterItsDelay) {
    WebView& v = show("/refresh", {0, 0, 300, 250});
    int asked = 0;
    v.addLocationChangingListener([&](LocationChanging&) { ++asked; });
    EXPECT_EQ(v.title(), "Moving on");
    clock.ms += 1999;
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(v.location(), at("/refresh"));
    clock.ms += 1;
    frame();
    ASSERT_TRUE(test::pollUntil([&] { frame(); }, [&] { return !v.loading(); }));
    EXPECT_EQ(v.location(), at("/banner"));
    EXPECT_EQ(v.title(), "春のパズル祭り");
    EXPECT_EQ(asked, 0);
    ASSERT_NE(v.page(), nullptr);
    EXPECT_FALSE(v.page()->refresh());
}

TEST_F(WebPageTest, TheBaseAddressResolvesLinksAndPictures) {
    WebView& v = show("/base", {0, 0, 200, 100});
    EXPECT_EQ(v.page()->base(), at("/sub/"));
    EXPECT_EQ(v.linkAt({10, 10}), at("/sub/next.html"));
    const auto& log = http.requestLog();
    EXPECT_NE(std::find(log.begin(), log.end(), at("/sub/pic.png")), log.end());
}

// What a page declares, read from the bytes alone: tag soup, entities, refresh forms, and what is
// never fetched.
TEST_F(WebPageTest, WhatAPageDeclares) {
    FontBook& fonts = FontBook::instance();
    HtmlPage soup("<TITLE lang=ja>\n  A &lt;b&gt;\t c </title><title>second</title><a href=' /x?a=1&amp;b=2 '>x</a>"
                  "<a name=n>no</a><A HREF=//other.example/y>y</A>",
                  "http://h.example/dir/page", fonts);
    EXPECT_EQ(soup.title(), "A <b> c");
    EXPECT_EQ(soup.links(), (std::vector<std::string>{"http://h.example/x?a=1&b=2", "http://other.example/y"}));

    HtmlPage pictures("<img src='a.png'><img src=a.png><img src='data:image/png;base64,AAAA'>"
                      "<img src='file:///etc/passwd'><div style='background-image:url(/bg.gif)'>x</div>"
                      "<img src='javascript:alert(1)'>",
                      "https://h.example/p/", fonts);
    EXPECT_EQ(pictures.imageUrls(), (std::vector<std::string>{"https://h.example/p/a.png", "https://h.example/bg.gif"}));

    struct Refresh {
        const char* content;
        int seconds;
        const char* url;
    };
    for (const Refresh& r : {Refresh{"0; url=/next", 0, "http://h.example/next"},
                             Refresh{"5", 5, "http://h.example/dir/page"},
                             Refresh{" 3 , URL = 'other?q=1' ", 3, "http://h.example/dir/other?q=1"},
                             Refresh{"1.5;url=x", 1, "http://h.example/dir/x"}}) {
        HtmlPage p(std::string("<meta http-equiv=REFRESH content=\"") + r.content + "\">", "http://h.example/dir/page", fonts);
        ASSERT_TRUE(p.refresh()) << r.content;
        EXPECT_EQ(p.refresh()->seconds, r.seconds) << r.content;
        EXPECT_EQ(p.refresh()->url, r.url) << r.content;
    }
    EXPECT_FALSE(HtmlPage("<meta http-equiv=refresh content='soon'>", "http://h.example/", fonts).refresh());
}

// Nesting past what browsers allow would run the reader out of stack: such a page stays empty
// (and untitled, so an ad judges it failed). Paragraphs and list items left open do not nest.
TEST(HtmlPageTest, AVeryDeepPageStaysEmpty) {
    FontBook& fonts = FontBook::instance();
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    Image picture(100, 100);
    HtmlPage deep("<title>deep</title>" + repeat("<div><span>", 50000) + "x", "http://h.example/", fonts);
    EXPECT_EQ(deep.title(), "");
    deep.layout(100, 100);
    deep.paint(picture);
    EXPECT_EQ(deep.linkAt(5, 5), "");

    HtmlPage open("<title>open</title><ul>" + repeat("<li><p>item", 5000) + "</ul><!-- <div><div> -->" +
                      "<script>" + repeat("<div>", 2000) + "</script>",
                  "http://h.example/", fonts);
    EXPECT_EQ(open.title(), "open");
    open.layout(100, 100);
    EXPECT_GT(open.contentHeight(), 5000);
}

TEST(ImageDecoderTest, OnlyPicturesWithinTheCapsAreRead) {
    auto png = [](uint32_t w, uint32_t h) {
        std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (uint32_t v : {w, h})
            for (int shift : {24, 16, 8, 0}) b += char((v >> shift) & 0xFF);
        return b + std::string(5, '\0');
    };
    EXPECT_EQ(ImageDecoder::sniff(png(300, 200)).width, 300);
    EXPECT_EQ(ImageDecoder::sniff(png(300, 200)).height, 200);
    EXPECT_EQ(ImageDecoder::sniff(fileText(kPages / "img/rect.jpg")).format, ImageDecoder::Format::Jpeg);
    EXPECT_EQ(ImageDecoder::sniff(fileText(kPages / "img/rect.jpg")).width, 600);
    EXPECT_EQ(ImageDecoder::sniff(fileText(kPages / "img/icon.gif")).height, 64);
    EXPECT_EQ(ImageDecoder::sniff("BM this is a bitmap").format, ImageDecoder::Format::Unknown);
    EXPECT_EQ(ImageDecoder::sniff(png(300, 200).substr(0, 20)).format, ImageDecoder::Format::Unknown);

    // A small file claiming a huge picture is refused before any pixel is decoded.
    EXPECT_EQ(ImageDecoder::decodeNow(png(30000, 30000)), nullptr);
    EXPECT_EQ(ImageDecoder::decodeNow(png(2049, 10)), nullptr);
    EXPECT_EQ(ImageDecoder::decodeNow(fileText(kPages / "img/not-a-picture.png")), nullptr);

    // A GIF shows its first frame (the second one is blank white).
    ImagePtr gif = ImageDecoder::decodeNow(fileText(kPages / "img/icon.gif"));
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->pixels()[size_t(32) * 64 + 32], 0xFFFAD23Cu);
}

// A hidden view stops fetching its pictures and starts again when shown; a removed one leaves
// nothing behind. A page that never arrives costs no work a frame.
TEST_F(WebPageTest, HiddenAndRemovedViewsCancelTheirLoads) {
    server.route("/slow", {200, "<img src='/img/silent.png' width=10 height=10><img src='/img/icon.png'>", "", false});
    WebView& v = host.create();
    v.setViewport({0, 0, 100, 100});
    v.loadURL(at("/slow"));
    ASSERT_TRUE(test::pollUntil([&] { frame(); }, [&] { return !v.loading(); }));
    const uint64_t painted = v.revision();  // the page without its pictures
    ASSERT_TRUE(test::pollUntil([&] { frame(); }, [&] { return v.revision() > painted; }));  // the icon is in
    EXPECT_EQ(http.pending(), 1u);  // the silent one
    v.setViewport({});
    EXPECT_EQ(http.pending(), 0u);
    EXPECT_FALSE(v.picture());
    v.setViewport({0, 0, 100, 100});
    EXPECT_EQ(http.pending(), 1u);  // asked again; the picture that came in stays
    frame();
    ASSERT_TRUE(v.picture());
    host.destroy(v);
    EXPECT_EQ(http.pending(), 0u);

    WebView& never = host.create();
    never.setViewport({0, 0, 100, 100});
    server.route("/never", {200, "", "", true});
    never.loadURL(at("/never"));
    const uint64_t revision = host.revision();
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_TRUE(never.loading());
    EXPECT_EQ(host.revision(), revision);  // nothing to draw again
    EXPECT_FALSE(never.picture());
}

// The picture is painted once per layout and kept while nothing changes; a picture that arrives
// paints it again.
TEST_F(WebPageTest, AnUnchangedPageKeepsItsPicture) {
    WebView& v = show("/banner", {0, 0, 300, 250});
    const ImagePtr picture = v.picture();
    const uint64_t version = picture->version(), revision = host.revision();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(v.picture(), picture);
    EXPECT_EQ(picture->version(), version);
    EXPECT_EQ(host.revision(), revision);
    v.setViewport({50, 50, 300, 250});  // moved, same size: no new layout or painting
    frame();
    EXPECT_EQ(picture->version(), version);
    v.setViewport({50, 50, 320, 250});
    frame();
    ASSERT_TRUE(v.picture());
    EXPECT_EQ(v.picture()->width(), 320);

    v.setViewport({0, -1000, 320, 250});  // parked far above the stage, as ads wait
    frame();
    EXPECT_FALSE(v.picture());
    v.setViewport({0, 700, 320, 250});  // placed: painted again
    frame();
    ASSERT_TRUE(v.picture());
    EXPECT_EQ(v.picture()->height(), 250);
}

}  // namespace
}  // namespace tavro
