/*
 * Checks that applyGain scales 16-bit samples in place and holds results at the type's limits,
 * first one sample at a time, then over a buffer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/SampleGain.h"

using namespace tavro;

namespace {

struct GainCase {
    int16_t in;
    double gain;
    int16_t out;
};

TEST(SampleGain, ScalesAndClipsInsteadOfWrapping) {
    // 20000 x 2.5 is 50000, so it is held at 32767; negative and NaN gains count as 0.
    const GainCase cases[] = {
        {1000, 2.5, 2500},      {-1000, 2.5, -2500},     {20000, 2.5, 32767},
        {-20000, 2.5, -32768},  {32767, 2.5, 32767},     {-32768, 2.5, -32768},
        {1000, 0.5, 500},       {-32768, 1.0, -32768},   {1000, 0.0, 0},
        {1000, -1.0, 0},        {1000, NAN, 0},          {30000, 1e9, 32767},
    };
    for (const GainCase& c : cases) {
        std::vector<int16_t> s{c.in};
        applyGain(s, c.gain);
        EXPECT_EQ(s[0], c.out) << c.in << " x " << c.gain;
    }
}

TEST(SampleGain, AppliesToEverySampleOfABuffer) {
    std::vector<int16_t> s{100, -200, 30000, 0};
    applyGain(s, 2.0);
    EXPECT_EQ(s, (std::vector<int16_t>{200, -400, 32767, 0}));
}

}  // namespace
