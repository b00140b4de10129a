/*
 * Checks that masked numbers come back with the promised precision, and that the random generator
 * repeats nothing within a round and clamps the ranges it is given.
 */
#include "game/framework/utils/Masked.h"
#include "game/framework/utils/RandomGen.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>

namespace orvane::test {
namespace {

TEST(Masked, IntegersComeBackExactlyAndAreNotStoredPlain) {
    for (const int value : {0, 1, -1, 1234, INT_MIN, INT_MAX}) {
        const Masked<int> masked = value;
        EXPECT_EQ(masked.get(), value);
        EXPECT_NE(std::memcmp(&masked, &value, sizeof value), 0);
    }
    for (const std::int64_t value : {INT64_MIN, INT64_MAX, std::int64_t{1} << 32})
        EXPECT_EQ(ValueCrypt::decryptLong(ValueCrypt::encryptLong(value, 77, -5), 77, -5), value);
}

TEST(Masked, FloatsKeepTheirThousandths) {
    for (int thousandths = 0; thousandths <= 60000; ++thousandths) {
        // The extra half keeps the input clear of a rounding boundary: 1.2345 has to come back as
        // 1.234.
        const float value = (thousandths + 0.5f) / 1000;
        ASSERT_EQ(Masked<float>(value).get(), thousandths / 1000.f) << value;
    }
    // The cut goes towards zero, for negative numbers too.
    EXPECT_EQ(Masked<double>(-0.0015).get(), -0.001);
    EXPECT_FLOAT_EQ(Masked<float>(1e30f).get(), 1e30f);
}

TEST(Masked, AClockCountedDownEveryFrameRunsOutOnTime) {
    Masked<float> clock = 30;
    int frames = 0;
    // If each result is cut to thousandths, a frame costs 0.017 and not 0.01667, so 30 runs out
    // after about 1765 frames, within 60 of the ideal 1800. The limit of 4000 ends the loop if the
    // clock sticks.
    for (; clock > 0 && frames < 4000; ++frames)
        clock -= 1.f / 60;
    EXPECT_NEAR(frames, 30 * 60, 60);
}

TEST(RandomGen, DealsEveryValueOncePerRound) {
    RandomGen dice;
    for (int round = 0; round < 2; ++round) {
        std::set<int> dealt;
        for (int i = 0; i <= RandomGen::kMax; ++i)
            dealt.insert(dice.RandomInt());
        EXPECT_EQ(dealt.size(), RandomGen::kMax + 1);
    }
}

TEST(RandomGen, ClampsRangesAndGivesZeroForEmptyOnes) {
    // Equal bounds count as an empty range, so 5 to 5 gives 0 and not 5.
    const struct {
        int lo, hi;
        std::set<int> values;
    } cases[] = {{0, 1, {0, 1}}, {-5, 2, {0, 1, 2}}, {32766, 100000, {32766, 32767}},
                 {5, 5, {0}},    {-5, -1, {0}},      {32768, 40000, {0}}};

    RandomGen dice;
    for (const auto& [lo, hi, values] : cases) {
        std::set<int> dealt;
        for (int i = 0; i < 500; ++i)
            dealt.insert(dice.RandomInt(lo, hi));
        EXPECT_EQ(dealt, values) << lo << " to " << hi;
    }
}

} // namespace
} // namespace orvane::test
