/*
 * Checks random numbers on two levels: RandomGenerator, an object with its own stream, and Random,
 * a global stream that also seeds generators built without a seed. Bounds, even spread and
 * repeatability are tested separately. The tests of Random share that one global state, so they
 * call setSeed first; otherwise their numbers would depend on which test ran before. Integer
 * ranges leave out the maximum, while float ranges include it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/Random.h"
#include "engine/RandomGenerator.h"

using engine::Random;
using engine::RandomGenerator;

namespace {

std::vector<double> drawMixed(int count) {
    std::vector<double> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(Random::range(-100, 100));
        out.push_back(Random::range(-1.0f, 1.0f));
        out.push_back(Random::value());
    }
    return out;
}

std::vector<int> drawInts(RandomGenerator& g, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(g.next(1000));
    return out;
}

}  // namespace

TEST(RandomGenerator, MatchesThePublishedPcg32Sequence) {
    const std::array<uint32_t, 6> expected{0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                           0x83d2f293, 0xbfa4784b, 0xcbed606e};
    RandomGenerator full(uint64_t{42}, uint64_t{54});
    RandomGenerator seeded(uint32_t{42});
    for (uint32_t want : expected) {
        EXPECT_EQ(full.nextBits(), want);
        EXPECT_EQ(seeded.nextBits(), want);
    }
}

TEST(Random, SeededSequenceIsReproduced) {
    Random::setSeed(2024);
    EXPECT_TRUE(Random::isSeeded());
    const std::vector<double> first = drawMixed(200);
    Random::setSeed(2024);
    EXPECT_EQ(drawMixed(200), first);
    Random::setSeed(2025);
    EXPECT_NE(drawMixed(200), first);
}

TEST(Random, IntRangeStaysInHalfOpenBoundsAndReachesBothEnds) {
    Random::setSeed(1);
    struct Case {
        int min, max;
    };
    for (Case c : {Case{-3, 4}, Case{0, 1}, Case{10, 12}, Case{-7, -5}}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // The draws are already known to lie within bounds, so as many different values as the
        // span means none was missed: -3 to 4 needs 7.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << c.min << ".." << c.max;
    }
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX) << "the widest span does not overflow";
    }
    // An empty or reversed range yields its minimum.
    EXPECT_EQ(Random::range(5, 5), 5);
    EXPECT_EQ(Random::range(5, 2), 5);
}

TEST(Random, FloatRangeMapsExtremeRawDrawsOntoBothEnds) {
    struct Case {
        float min, max;
    };
    // A plain min + (max - min) * 1 misses max for the middle ones by a few ulps.
    for (Case c : {Case{0.0f, 1.0f}, Case{-0.7f, 0.9f}, Case{-100.1f, 1.9f}, Case{5.0f, 0.2f},
                   Case{100.0f, 100.001f}, Case{1e-7f, 3e8f}}) {
        EXPECT_EQ(Random::rangeFromBits(c.min, c.max, 0), c.min);
        EXPECT_EQ(Random::rangeFromBits(c.min, c.max, UINT32_MAX), c.max);
        const float mid = Random::rangeFromBits(c.min, c.max, UINT32_MAX / 2);
        // Near 100 neighbouring floats lie about 7.6e-6 apart, so for the span of 0.001 a
        // tolerance of 1e-9 alone would be finer than a float can hold; this adds about 1e-5.
        const float roundoff = std::max(std::abs(c.min), std::abs(c.max)) * 1e-7f;
        EXPECT_NEAR(mid, (c.min + c.max) / 2, std::abs(c.max - c.min) * 1e-6f + roundoff);
    }
    Random::setSeed(3);
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::range(-2.0f, 0.5f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 0.5f);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

TEST(Random, IntRangeIsUniform) {
    Random::setSeed(77);
    constexpr int kBins = 10;
    constexpr int kDraws = 100000;
    std::array<int, kBins> counts{};
    for (int i = 0; i < kDraws; ++i)
        ++counts[static_cast<size_t>(Random::range(0, kBins))];
    const double expected = static_cast<double>(kDraws) / kBins;
    double chiSquare = 0;
    // Ten bins each off by 100 from the expected 10000 would add 1 apiece, 10 in all. The seed is
    // fixed, so the outcome does not vary between runs.
    for (int n : counts)
        chiSquare += (n - expected) * (n - expected) / expected;
    EXPECT_LT(chiSquare, 40.0) << "9 degrees of freedom; 27.9 is the 0.1% tail";
}

TEST(RandomGenerator, WideSpanHasNoModuloBias) {
    // With bits % span, the first third of this span would come up half of the time.
    RandomGenerator g(uint32_t{5});
    // The span is three quarters of the 2^32 raw values. With a plain remainder the last quarter
    // would fold onto the first third, giving it two quarters of the draws.
    constexpr int64_t kSpan = int64_t{3} << 30;
    const int max = static_cast<int>(INT_MIN + kSpan);
    const int firstThirdEnd = static_cast<int>(INT_MIN + kSpan / 3);
    int inFirstThird = 0;
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) {
        const int v = g.next(INT_MIN, max);
        ASSERT_LT(v, max);
        if (v < firstThirdEnd) ++inFirstThird;
    }
    // Chance alone moves the share by about 0.003 in 30000 draws, far less than 0.02, and a share
    // of one half would miss by 0.17.
    EXPECT_NEAR(static_cast<double>(inFirstThird) / kDraws, 1.0 / 3.0, 0.02);
}

TEST(RandomGenerator, DrawsStayInTheirBounds) {
    RandomGenerator g(uint32_t{9});
    double sum = 0;
    for (int i = 0; i < 5000; ++i) {
        const int any = g.next();
        ASSERT_GE(any, 0);
        ASSERT_LT(any, INT_MAX);
        const int below = g.next(6);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 6);
        const int between = g.next(-4, -1);
        ASSERT_GE(between, -4);
        ASSERT_LT(between, -1);
        const double d = g.nextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        sum += d;
    }
    EXPECT_NEAR(sum / 5000, 0.5, 0.02);
    EXPECT_EQ(g.next(0), 0);
    EXPECT_EQ(g.next(-5), 0);
    EXPECT_EQ(g.next(8, 8), 8);
}

TEST(RandomGenerator, DefaultSeededGeneratorsFollowTheGlobalSeed) {
    // Generators a and b take their seeds from the global stream in the order they are built, so
    // resetting the seed gives c the sequence of a and d that of b.
    Random::setSeed(99);
    RandomGenerator a;
    RandomGenerator b;
    const int afterA = Random::range(0, 1 << 30);
    Random::setSeed(99);
    RandomGenerator c;
    RandomGenerator d;
    const std::vector<int> seqA = drawInts(a, 50);
    EXPECT_EQ(drawInts(c, 50), seqA);
    EXPECT_EQ(drawInts(d, 50), drawInts(b, 50));
    EXPECT_NE(drawInts(b, 50), seqA) << "two generators of one run differ";
    // The generators have made 250 draws by now; equality shows that none of these came out of the
    // global stream.
    EXPECT_EQ(Random::range(0, 1 << 30), afterA) << "the global stream moved on alike";
}
