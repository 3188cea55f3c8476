// A popup fading in over the whole stage, frame by frame, drawn the way the window draws it (the
// software renderer, damage only, the popup the stage's cut). The stage copies the gauge result
// over the phone: a backdrop, the phone's chat of stretched bubbles one under another, a header
// and two buttons that slide away as the popup opens (the header cuts the first bubble); over it
// the popup's veil over the whole stage, shown at once, and its contents fading in: a board, a
// title, two name boards and two gauges. Fifteen frames of fade, then a frame with the popup
// closed and the header and buttons back, over and over.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "display/Bitmap.h"
#include "display/Shape.h"
#include "display/Stage.h"
#include "render/Renderer.h"
#include "text/TextField.h"

namespace {

using namespace tavro;

ShapeOp op(ShapeOp::Kind kind, Rect r, uint32_t rgb, double alpha = 1, double radius = 0) {
    ShapeOp o;
    o.kind = kind;
    o.rect = r;
    o.color = Color::rgb(rgb);
    o.alpha = alpha;
    o.radius = radius;
    return o;
}

std::shared_ptr<Shape> shape(std::vector<ShapeOp> ops) { return std::make_shared<Shape>(std::move(ops)); }

std::shared_ptr<TextField> label(const std::string& text, double x, double y, double w, double size, uint32_t rgb) {
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.size = size;
    f.color = Color::rgb(rgb);
    f.align = TextFormat::Align::Center;
    t->setFormat(f);
    t->setPosition(x, y);
    t->setWidth(w);
    t->setHeight(size * 1.5);
    t->setText(text);
    return t;
}

// A speech bubble's picture: a light body with a darker rim, for a nine-slice grid.
ImagePtr bubblePicture() {
    auto img = std::make_shared<Image>(60, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool rim = x < 3 || y < 3 || x >= 57 || y >= 37;
            img->pixels()[size_t(y * 60 + x)] = rim ? 0xFFB0A890u : 0xF0FFF8E8u;
        }
    return img;
}

struct Fade {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>(sdl);
    Stage stage;
    std::shared_ptr<Container> header = std::make_shared<Container>();
    std::shared_ptr<Container> popup = std::make_shared<Container>();
    std::shared_ptr<Container> contents = std::make_shared<Container>();
    std::vector<std::shared_ptr<Container>> buttons;
    static constexpr int kFadeFrames = 15;
    int frame = 0;

    Fade() {
        ShapeOp backdrop;
        backdrop.kind = ShapeOp::Kind::Gradient;
        backdrop.rect = {0, 0, 640, 960};
        backdrop.stops = {{0, Color::rgb(0x263048)}, {1, Color::rgb(0x1A1E2C)}};
        stage.addChild(shape({backdrop}));
        // The phone, and its chat: bubbles stretched from one picture, one under another.
        stage.addChild(shape({op(ShapeOp::Kind::RoundRect, {40, 110, 480, 580}, 0x101218, 1, 40),
                              op(ShapeOp::Kind::Rect, {56, 150, 448, 470}, 0xF4F0FA)}));
        const ImagePtr bubble = bubblePicture();
        for (int i = 0; i < 10; ++i) {
            auto b = std::make_shared<Bitmap>(bubble);
            b->setNineSlice({8, 8, 44, 24});
            b->setPosition(i % 2 ? 150 : 80, 100 + i * 50.5);
            b->setWidth(i % 2 ? 300 : 260);
            b->setHeight(50);
            stage.addChild(b);
            stage.addChild(label("我听着呢，慢慢说就好", b->x() + 10, b->y() + 12, 240, 18, 0x303030));
        }
        header->addChild(shape({op(ShapeOp::Kind::Rect, {0, 0, 640, 110}, 0x30283C),
                                op(ShapeOp::Kind::RoundRect, {10, 4, 120, 48}, 0xE8D8C0, 1, 10)}));
        header->addChild(label("5日目", 10, 12, 120, 24, 0x403020));
        stage.addChild(header);
        for (const double y : {130.0, 550.0}) {
            auto button = std::make_shared<Container>();
            button->addChild(shape({op(ShapeOp::Kind::RoundRect, {0, 0, 100, 76}, 0x384060, 0.9, 16)}));
            button->addChild(label(y < 300 ? "アイテム" : "ルート", 0, 44, 100, 16, 0xE0E0F0));
            button->setPosition(540, y);
            buttons.push_back(button);
            stage.addChild(button);
        }

        popup->addChild(shape({op(ShapeOp::Kind::Rect, {-400, -400, 1440, 1760}, 0x1E2233, 0.7)}));
        popup->addChild(contents);
        contents->addChild(shape({op(ShapeOp::Kind::RoundRect, {40, 190, 560, 380}, 0xC8A030, 1, 24),
                               op(ShapeOp::Kind::RoundRect, {44, 194, 552, 372}, 0x5A5028, 0.9, 21)}));
        contents->addChild(label("好感度の結果", 40, 208, 560, 30, 0xF0C040));
        for (int i = 0; i < 2; ++i) {
            const double x = i ? 400 : 70;
            const uint32_t rim = i ? 0xC040C0 : 0x30C090, body = i ? 0x602070 : 0x106050;
            contents->addChild(shape({op(ShapeOp::Kind::RoundRect, {x, 310, 170, 90}, rim, 1, 14),
                                   op(ShapeOp::Kind::RoundRect, {x + 3, 313, 164, 84}, body, 1, 12)}));
            contents->addChild(label(i ? "ギャル" : "カノジョ", x, 317, 170, 18, rim));
            contents->addChild(label(i ? "39%" : "55%", x, 348, 170, 26, 0xF0F0F0));
            ShapeOp fill;
            fill.kind = ShapeOp::Kind::Gradient;
            fill.rect = {250.0 + i * 72, 436, 48, 99};
            fill.stops = {{0, Color::rgb(0xF0F0F0)}, {1, Color::rgb(i ? 0xE09040 : 0xE04080)}};
            contents->addChild(shape({op(ShapeOp::Kind::Rect, {249.0 + i * 72, 354, 50, 182}, 0xD0D0D0),
                                   op(ShapeOp::Kind::Rect, {250.0 + i * 72, 355, 48, 180}, 0x505050), fill}));
        }
        stage.addChild(popup);
        close();
        stage.tick();
        renderer->drawIfChanged(stage, {}, 0);
    }
    ~Fade() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }

    void close() {
        popup->setVisible(false);
        stage.setCut(nullptr);
        header->setY(0);
        for (auto& b : buttons) b->setX(540);
    }
    // The popup opens with its contents at an alpha of 0, which fade in while the header slides
    // up out of the stage.
    void step() {
        if (frame == 0) {
            contents->setAlpha(0);
            popup->setVisible(true);
            stage.setCut(popup.get());
        } else if (frame <= kFadeFrames) {
            contents->setAlpha(double(frame) / kFadeFrames);
            header->setY(-12.0 * frame);
            for (auto& b : buttons) b->setX(540 + 10.0 * frame);
        } else {
            close();
        }
        frame = (frame + 1) % (kFadeFrames + 2);
    }
};

void BM_PopupFadingOverTheStage(benchmark::State& state) {
    Fade f;
    uint64_t pixels = 0, overCut = 0, whole = 0;
    std::vector<double> times;
    times.reserve(size_t(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        f.step();
        f.stage.tick();
        f.renderer->drawIfChanged(f.stage, {}, 0);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        pixels += f.renderer->lastPixels();
        overCut += f.renderer->lastDrewOverCut() ? 1 : 0;
        whole += f.renderer->lastWhole() ? 1 : 0;
    }
    std::sort(times.begin(), times.end());
    auto at = [&](double p) { return times[std::min(times.size() - 1, size_t(p * double(times.size())))]; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = times.back();
    state.counters["pixels/frame"] = double(pixels) / double(state.iterations());
    // Of the frames: drawn over the picture kept under the popup, and drawn whole.
    state.counters["over_cut"] = double(overCut) / double(state.iterations());
    state.counters["whole"] = double(whole) / double(state.iterations());
}
BENCHMARK(BM_PopupFadingOverTheStage)->Unit(benchmark::kMillisecond);

}  // namespace
