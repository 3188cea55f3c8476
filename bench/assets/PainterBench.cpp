// Placeholder pictures painted from their drawings, as the asset library paints them on first use:
// a whole-stage backdrop (a gradient under opaque bands), a card of round panels and figures, and
// the translucent and outlined kinds that blend. Pixels a second are the figure to read.
#include <benchmark/benchmark.h>

#include <vector>

#include "assets/PlaceholderPainter.h"
#include "display/Image.h"
#include "display/Shape.h"

namespace {

using namespace tavro;

ShapeOp op(ShapeOp::Kind kind, Rect r, uint32_t rgb, double alpha = 1) {
    ShapeOp o;
    o.kind = kind;
    o.rect = r;
    o.color = Color::rgb(rgb);
    o.alpha = alpha;
    return o;
}

ShapeOp gradient(Rect r, uint32_t from, uint32_t to, bool vertical) {
    ShapeOp o = op(ShapeOp::Kind::Gradient, r, 0);
    o.stops = {{0, Color::rgb(from)}, {1, Color::rgb(to)}};
    o.vertical = vertical;
    return o;
}

std::vector<ShapeOp> backdrop() {
    return {gradient({0, 0, 640, 960}, 0x1B2A49, 0x3B5B8C, true), op(ShapeOp::Kind::Rect, {0, 0, 640, 96}, 0x12203A),
            op(ShapeOp::Kind::Rect, {0, 94, 640, 4}, 0xF5C542)};
}

std::vector<ShapeOp> card() {
    ShapeOp frame = op(ShapeOp::Kind::RoundRect, {0.0, 92.6, 320.0, 214.7}, 0xFFE9A8);
    frame.radius = 6;
    ShapeOp body1 = op(ShapeOp::Kind::RoundRect, {88.9, 190.5, 52.6, 78.9}, 0x4A78C2);
    body1.radius = 16;
    ShapeOp body2 = body1;
    body2.rect.x = 178.4;
    return {op(ShapeOp::Kind::Rect, {0, 0, 320, 400}, 0x1B2030),
            frame,
            gradient({4.2, 96.8, 311.6, 206.3}, 0x6D4C7D, 0x1B2030, true),
            op(ShapeOp::Kind::Ellipse, {96.8, 152.6, 36.8, 36.8}, 0x4A78C2),
            body1,
            op(ShapeOp::Kind::Ellipse, {186.3, 152.6, 36.8, 36.8}, 0xE0708A),
            body2};
}

// What blends: translucent fills over a sideways gradient, a large ellipse and a frame.
std::vector<ShapeOp> blended() {
    ShapeOp panel = op(ShapeOp::Kind::RoundRect, {20.5, 40.5, 600, 400}, 0xFFFFFF, 0.6);
    panel.radius = 24;
    ShapeOp frame = op(ShapeOp::Kind::Outline, {10, 10, 620, 940}, 0xF5C542);
    frame.lineWidth = 6;
    return {gradient({0, 0, 640, 960}, 0x1B2A49, 0xE0708A, false), panel,
            op(ShapeOp::Kind::Ellipse, {40, 480, 560, 420}, 0x000000, 0.35), frame};
}

void paint(benchmark::State& state, const std::vector<ShapeOp>& ops, int w, int h) {
    for (auto _ : state) {
        Image img(w, h);
        PlaceholderPainter(img).paint(ops);
        benchmark::DoNotOptimize(img.pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(w) * h);
}

void BM_PaintBackdrop(benchmark::State& state) { paint(state, backdrop(), 640, 960); }
void BM_PaintCard(benchmark::State& state) { paint(state, card(), 320, 400); }
void BM_PaintBlended(benchmark::State& state) { paint(state, blended(), 640, 960); }

}  // namespace

BENCHMARK(BM_PaintBackdrop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintCard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintBlended)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
