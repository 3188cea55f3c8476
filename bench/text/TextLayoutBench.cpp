// Laying out a 200-character Chinese line: what a dialogue box does every tick while it types.
#include <benchmark/benchmark.h>

#include <string>

#include "text/FontBook.h"
#include "text/HtmlText.h"
#include "text/TextLayout.h"

namespace {

std::string chineseLine(int characters) {
    const std::string sample = "今天放学后我们在车站前的咖啡店见面吧，别忘了带上那本书。";
    std::string out;
    int count = 0;
    // Steps three bytes at a time, since every character of the sample, punctuation included,
    // takes three in UTF-8. The 84 bytes divide evenly, so i wraps to exactly 0 after 28
    // characters; a sample with ASCII in it would be cut mid-character.
    for (size_t i = 0; count < characters; i = (i + 3) % sample.size(), ++count) out += sample.substr(i, 3);
    return out;
}

void LayOutChineseLine(benchmark::State& state) {
    using namespace tavro;
    FontBook& fonts = FontBook::instance();
    const std::string text = chineseLine(200);
    LayoutOptions options;
    options.wrap = true;
    options.width = 600;
    const TextStyle style;
    for (auto _ : state) {
        // Building the runs is timed together with the layout; the text, options and style are
        // made once, outside the loop.
        const auto runs = HtmlText::plainRuns(text, style);
        TextLayout layout(runs, options, fonts);
        benchmark::DoNotOptimize(layout.numLines());
    }
}
BENCHMARK(LayOutChineseLine);

}  // namespace
