// A tick where nothing changed must not allocate: the field redraws its cached image.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "display/Canvas.h"
#include "text/TextField.h"

namespace {
std::atomic<long> allocations{0};
}

// Counts every allocation of the test program.
void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace tavro;

namespace {

class CountingCanvas : public Canvas {
public:
    int images = 0;
    void fillRect(const Matrix&, const Rect&, Color, double) override {}
    void fillRoundRect(const Matrix&, const Rect&, double, Color, double) override {}
    void fillEllipse(const Matrix&, const Rect&, Color, double) override {}
    void fillGradient(const Matrix&, const Rect&, const GradientStop*, int, bool, double) override {}
    void strokeRect(const Matrix&, const Rect&, double, Color, double) override {}
    void drawImage(const Matrix&, const Image&, const Rect&, const Rect&, double) override { ++images; }
    void pushClip(const Rect&) override {}
    void popClip() override {}
};

}  // namespace

TEST(TextFieldAllocation, UnchangedFieldDrawsWithoutAllocating) {
    TextField f;
    f.setWidth(200);
    f.setHeight(60);
    f.setWordWrap(true);
    f.setHtmlText("<font color=\"#336699\">没有变化的一行字，多画几次也一样。</font>");
    CountingCanvas canvas;
    f.render(canvas, Matrix{}, 1.0);  // builds the cache

    // Game code often sets the same text every tick; the copies are made before counting.
    std::vector<std::string> sameText(10, f.htmlText());
    const long before = allocations.load();
    for (int tick = 0; tick < 10; ++tick) {
        f.setHtmlText(std::move(sameText[tick]));
        f.render(canvas, Matrix{}, 1.0);
        (void)f.numLines();
        (void)f.bottomScrollV();
    }
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(canvas.images, 11);
}
