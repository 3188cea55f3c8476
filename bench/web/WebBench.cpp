// Web views: laying out and painting the 600 x 500 banner page once it is in, a frame with an
// unchanged page beside one without it, and the resident memory the six banners take.
//
// The pages are the ad pages the tests use, served on 127.0.0.1.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "TestHttpServer.h"
#include "display/Shape.h"
#include "display/Stage.h"
#include "render/Renderer.h"
#include "services/HtmlPage.h"
#include "services/ImageDecoder.h"
#include "services/WebViewHost.h"
#include "text/FontBook.h"

namespace {

using namespace tavro;
namespace fs = std::filesystem;

const fs::path kPages = fs::path(TAVRO_SOURCE_DIR) / "tests/platform/services/adpages";

std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Resident memory in KiB, from /proc.
long residentKiB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

std::string address(std::string folder, const fs::path& name) {
    folder += name.string();
    return folder;
}

// Serves every ad page and picture; shows pages in a host and polls until their loads end.
struct Pages {
    test::TestHttpServer server;
    HttpClient http;
    WebViewHost host{http};
    Pages() {
        for (const auto& f : fs::directory_iterator(kPages))
            if (f.path().extension() == ".html") server.route(address("/", f.path().stem()), {200, fileText(f.path()), "", false});
        for (const auto& f : fs::directory_iterator(kPages / "img"))
            server.route(address("/img/", f.path().filename()), {200, fileText(f.path()), "", false});
    }
    WebView& show(const std::string& page, Rect viewport) {
        WebView& v = host.create();
        v.setViewport(viewport);
        v.loadURL(server.url(address("/", page)));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((v.loading() || v.picturesLoading()) && std::chrono::steady_clock::now() < end) {
            poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        poll();
        return v;
    }
    void poll() {
        http.poll();
        host.poll();
    }
};

// The 600 x 500 rectangle with its picture in: laid out anew and painted, as when the page
// comes in or a picture arrives.
void BM_LayoutAndPaintRectPage(benchmark::State& state) {
    const ImagePtr jpeg = ImageDecoder::decodeNow(fileText(kPages / "img/rect.jpg"));
    HtmlPage page(fileText(kPages / "rect.html"), "http://127.0.0.1/rect", FontBook::instance());
    page.setImages([&](const std::string& url) { return url.ends_with("/img/rect.jpg") ? jpeg.get() : nullptr; });
    Image picture(600, 500);
    page.layout(600, 500);
    page.paint(picture);  // fonts and glyphs cached, as after the first page
    for (auto _ : state) {
        page.relayout();
        page.layout(600, 500);
        page.paint(picture);
        benchmark::DoNotOptimize(picture.pixels().data());
    }
}
BENCHMARK(BM_LayoutAndPaintRectPage)->Unit(benchmark::kMicrosecond);

// The two halves apart: the layout alone (arg 0) and the painting alone (arg 1).
void BM_RectPageHalves(benchmark::State& state) {
    const ImagePtr jpeg = ImageDecoder::decodeNow(fileText(kPages / "img/rect.jpg"));
    HtmlPage page(fileText(kPages / "rect.html"), "http://127.0.0.1/rect", FontBook::instance());
    page.setImages([&](const std::string& url) { return url.ends_with("/img/rect.jpg") ? jpeg.get() : nullptr; });
    Image picture(600, 500);
    page.layout(600, 500);
    page.paint(picture);
    for (auto _ : state) {
        if (state.range(0) == 0) {
            page.relayout();
            page.layout(600, 500);
        } else {
            page.paint(picture);
        }
        benchmark::DoNotOptimize(picture.pixels().data());
    }
}
BENCHMARK(BM_RectPageHalves)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A stage that changes every frame (one moving shape over a full-screen backdrop), drawn with an
// unchanged 600 x 500 page over it (arg 1) or with no web view (arg 0).
void BM_ChangingFrame(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        Pages pages;
        if (state.range(0)) pages.show("rect", {20, 230, 600, 500});
        Renderer renderer(sdl);
        Stage stage;
        ShapeOp back;
        back.kind = ShapeOp::Kind::Rect;
        back.rect = {0, 0, 640, 960};
        back.color = Color::rgb(0x203040);
        stage.addChild(std::make_shared<Shape>(std::vector<ShapeOp>{back}));
        ShapeOp dot = back;
        dot.rect = {0, 0, 40, 40};
        dot.color = Color::rgb(0xF0B030);
        auto mover = std::make_shared<Shape>(std::vector<ShapeOp>{dot});
        stage.addChild(mover);
        const auto overlay = [&](Canvas& c) { pages.host.draw(c); };
        int frame = 0;
        for (auto _ : state) {
            mover->setPosition(frame++ % 600, 100);
            pages.poll();
            renderer.drawIfChanged(stage, overlay, pages.host.revision());
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_ChangingFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Nothing changes: the frame with a page shown beside the frame without one.
void BM_UnchangedFrame(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        Pages pages;
        if (state.range(0)) pages.show("rect", {20, 230, 600, 500});
        Renderer renderer(sdl);
        Stage stage;
        const auto overlay = [&](Canvas& c) { pages.host.draw(c); };
        renderer.drawIfChanged(stage, overlay, pages.host.revision());
        const uint64_t drawn = renderer.framesDrawn();
        for (auto _ : state) {
            stage.tick();
            pages.poll();
            renderer.drawIfChanged(stage, overlay, pages.host.revision());
        }
        state.counters["drawn"] = double(renderer.framesDrawn() - drawn);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_UnchangedFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The six banners as the game places them, loaded and drawn once: resident memory before and
// after, in MiB.
void BM_SixBannersResident(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    for (auto _ : state) {
        Pages pages;
        Renderer renderer(sdl);
        Stage stage;
        renderer.draw(stage, [&](Canvas& c) { pages.host.draw(c); });
        const long before = residentKiB();
        pages.show("icon", {10, 10, 150, 90});
        pages.show("footer", {0, 860, 640, 100});
        pages.show("rect", {95, 200, 450, 375});
        pages.show("banner", {170, 600, 300, 250});
        pages.show("feed", {87, 100, 465, 112});
        pages.show("feed", {70, 220, 500, 134});
        renderer.draw(stage, [&](Canvas& c) { pages.host.draw(c); });
        state.counters["MiB"] = double(residentKiB() - before) / 1024.0;
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SixBannersResident)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
