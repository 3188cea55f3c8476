/*
 * Checks how FontBook locates its font file, measures and rasterises characters, and keeps its
 * glyph cache within a budget. The lookup tests call static functions and depend on the font being
 * installed and on the process environment, which FontVariable changes and restores. The others
 * share FontBook::instance(), so a setting left behind by one test would reach the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/FontBook.h"

using namespace tavro;

namespace {

// Sets TAVRO_FONT for one test and puts the old value back.
class FontVariable {
public:
    explicit FontVariable(const std::string& value) {
        // Copied into a string before setenv() runs, since the pointer from getenv() may not
        // survive a change to the variable.
        if (const char* old = std::getenv(FontBook::kPathVariable)) old_ = old;
        setenv(FontBook::kPathVariable, value.c_str(), 1);
    }
    ~FontVariable() {
        if (old_) setenv(FontBook::kPathVariable, old_->c_str(), 1);
        else unsetenv(FontBook::kPathVariable);
    }

private:
    // Empty when the variable was not set at all, which the destructor restores with unsetenv()
    // instead of setting an empty value.
    std::optional<std::string> old_;
};

// Takes a plain function pointer, so only lambdas without captures fit. If fn throws nothing the
// result is empty and the callers' searches in it fail; exceptions of other types pass through.
std::string errorOf(void (*fn)()) {
    try {
        fn();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

}  // namespace

TEST(FontBook, FindsTheGameFontThroughFontconfig) {
    const std::string path = FontBook::findFamily(FontBook::kFamily);
    EXPECT_NE(path.find("wqy-microhei"), std::string::npos) << path;
}

TEST(FontBook, MissingFamilyIsAnErrorSayingHowToFixIt) {
    const std::string message = errorOf([] { FontBook::findFamily("Tavro No Such Family"); });
    EXPECT_NE(message.find("Tavro No Such Family"), std::string::npos) << message;
    EXPECT_NE(message.find("apt-get install fonts-wqy-microhei"), std::string::npos) << message;
    EXPECT_NE(message.find("TAVRO_FONT"), std::string::npos) << message;
}

TEST(FontBook, PathFromTheEnvironmentWins) {
    const std::string real = FontBook::findFamily(FontBook::kFamily);
    {
        FontVariable v(real);
        EXPECT_EQ(FontBook::locateFont(), real);
    }
    // A path that cannot be used is an error, with no fall back to the fontconfig lookup, and the
    // message names both the path and the variable to correct.
    FontVariable v("/nonexistent/tavro-font.ttc");
    const std::string message = errorOf([] { FontBook::locateFont(); });
    EXPECT_NE(message.find("/nonexistent/tavro-font.ttc"), std::string::npos) << message;
    EXPECT_NE(message.find("TAVRO_FONT"), std::string::npos) << message;
}

TEST(FontBook, FractionalSizesRoundAndMeasureLikeTheirWholeSize) {
    FontBook& fonts = FontBook::instance();
    // Rounds to the nearest whole pixel and clamps to 1 to 512.
    EXPECT_EQ(FontBook::pixelSize(17.6), 18);
    EXPECT_EQ(FontBook::pixelSize(0), 1);
    EXPECT_EQ(FontBook::pixelSize(1e9), 512);
    EXPECT_EQ(fonts.advance(17.6, false, U'字'), fonts.advance(18, false, U'字'));
    EXPECT_GT(fonts.advance(18, false, U'字'), fonts.advance(12, false, U'字'));
    EXPECT_GT(fonts.metrics(18, false).height(), fonts.metrics(12, false).height());
    // Bold is its own face: same metrics cache key space, different glyphs.
    const std::vector<uint8_t> regular = fonts.glyph(20, false, U'W').coverage;
    EXPECT_NE(regular, fonts.glyph(20, true, U'W').coverage);
}

// A page of characters never seen before fills the cache past its budget: the oldest go, and
// one that went is rasterised again the same when asked for.
TEST(FontBook, GlyphsStayWithinTheirBudget) {
    FontBook& fonts = FontBook::instance();
    // A copy as well, because the loop is meant to push this glyph out of the cache.
    const GlyphBitmap first = fonts.glyph(31, false, U'一');
    constexpr size_t kBudget = 64 << 10;
    fonts.setGlyphBudget(kBudget);
    // Starts at U+4E01, right after the U+4E00 held in first, so the loop never refreshes that
    // glyph. The budget is 65536 bytes, which 400 glyphs exceed once they average more than 163
    // bytes each.
    for (char32_t cp = U'丁'; cp < U'丁' + 400; ++cp) {
        fonts.glyph(31, false, cp);
        ASSERT_LE(fonts.glyphBytes(), kBudget);
    }
    const GlyphBitmap& again = fonts.glyph(31, false, U'一');
    EXPECT_EQ(again.coverage, first.coverage);
    EXPECT_EQ(again.offsetX, first.offsetX);
    // The instance outlives this test, so the normal budget has to be put back.
    fonts.setGlyphBudget(FontBook::kGlyphBudget);
}
