// A typing board: each frame the dialogue box shows one more character of its page, and the frame
// is drawn the way the window draws it (the software renderer, damage only). The stage copies the
// game's board: a backdrop, the board's two rounded rectangles and its 572 x 188 text box at 24
// points, with the real font. The page's first character comes back after its last, so the
// frames include a page turn in every 120.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "display/Shape.h"
#include "display/Stage.h"
#include "render/Renderer.h"
#include "text/TextField.h"
#include "text/Utf16.h"

namespace {

using namespace tavro;

// 120 characters: about five lines of the box, with a speaker's name coloured as the board does.
const char* const kPage =
    "放学后的走廊里只剩下我们两个人。<font color=\"#FFB3C7\">她</font>把书包抱在胸前，"
    "低着头说：“明天的社团活动，你会来吗？”窗外的夕阳把她的影子拉得很长，我一时不知道该怎么回答，"
    "只好点了点头。她笑了，像是松了一口气，又像是终于下定了决心。";

struct Typing {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>(sdl);
    Stage stage;
    std::shared_ptr<TextField> text = std::make_shared<TextField>();
    std::vector<std::string> steps;  // the page cut after each character, tags kept whole

    Typing() {
        ShapeOp backdrop;
        backdrop.kind = ShapeOp::Kind::Gradient;
        backdrop.rect = {0, 0, 640, 960};
        backdrop.stops = {{0, Color::rgb(0x6A8CAF)}, {1, Color::rgb(0xE8C9A0)}};
        ShapeOp edge;
        edge.kind = ShapeOp::Kind::RoundRect;
        edge.rect = {12, 690, 616, 212};
        edge.color = Color::rgb(0xFFE9A8);
        edge.radius = 18;
        edge.alpha = 0.7;
        ShapeOp board = edge;
        board.rect = {14, 692, 612, 208};
        board.color = Color::rgb(0x1B2030);
        board.radius = 16;
        board.alpha = 1;
        stage.addChild(std::make_shared<Shape>(std::vector<ShapeOp>{backdrop}));
        stage.addChild(std::make_shared<Shape>(std::vector<ShapeOp>{edge, board}));
        TextFormat f;
        f.size = 24;
        f.color = Color::rgb(0xF2EEE3);
        text->setFormat(f);
        text->setPosition(34, 708);
        text->setWidth(572);
        text->setHeight(188);
        text->setWordWrap(true);
        stage.addChild(text);
        cut(kPage);
        stage.tick();
        renderer->drawIfChanged(stage, {}, 0);
    }
    ~Typing() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }

    // Tags go in with the character after them, as the board types them.
    void cut(const std::string& page) {
        std::string shown;
        for (size_t pos = 0; pos < page.size();) {
            if (page[pos] == '<') {
                const size_t close = page.find('>', pos) + 1;
                shown += page.substr(pos, close - pos);
                pos = close;
                continue;
            }
            const size_t from = pos;
            utf::decodeNext(page, pos);
            shown += page.substr(from, pos - from);
            steps.push_back(shown);
        }
    }
};

void BM_TypingFrame(benchmark::State& state) {
    Typing t;
    size_t step = 0;
    uint64_t pixels = 0;
    std::vector<double> times;
    times.reserve(size_t(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        t.text->setHtmlText(t.steps[step]);
        step = (step + 1) % t.steps.size();
        t.stage.tick();
        t.renderer->drawIfChanged(t.stage, {}, 0);
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        pixels += t.renderer->lastPixels();
    }
    std::sort(times.begin(), times.end());
    auto at = [&](double p) { return times[std::min(times.size() - 1, size_t(p * double(times.size())))]; };
    state.counters["median_us"] = at(0.5);
    state.counters["p999_us"] = at(0.999);
    state.counters["pixels/frame"] = double(pixels) / double(state.iterations());
}
BENCHMARK(BM_TypingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
