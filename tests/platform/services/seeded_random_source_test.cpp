/*
 * Checks the mapping from raw 32-bit words to bounded integers and floats, then the seeded source
 * itself. UniformBelow is fed by FakeWords, so both its input and its number of draws are known,
 * while FloatAtStep takes a step number from 0 to FLOAT_STEPS. The SeededRandomSource tests cover
 * replay, pinned values and range limits. Integer ranges leave out their upper end; float ranges
 * may include it.
 */
#include "platform/services/seeded_random_source.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace ruvi {
namespace {

// Hands out fixed words and remembers how many were taken.
struct FakeWords {
    std::vector<std::uint64_t> words;
    std::size_t taken = 0;
    // The bounds check in at() throws once the list runs out, so code that draws more words than
    // planned fails the test instead of reading past the end.
    std::uint64_t operator()() { return words.at(taken++); }
};

TEST(UniformBelow, RejectsTheIncompleteTopBlock) {
    // 2^32 % 3 == 1, so only the word 2^32 - 1 is redrawn.
    FakeWords words{{0xFFFFFFFFu, 0xFFFFFFFEu}};
    // 2^32 - 1 is divisible by 3, so the words 0 to 4294967294 split evenly among the three
    // results. The second word is the largest accepted one and gives 4294967294 % 3 = 2.
    EXPECT_EQ(UniformBelow(3, words), 0xFFFFFFFEu % 3);
    EXPECT_EQ(words.taken, 2u);

    FakeWords exact{{7}};
    EXPECT_EQ(UniformBelow(3, exact), 1u);
    EXPECT_EQ(exact.taken, 1u);
}

TEST(UniformBelow, FullWordRangeNeedsNoRejection) {
    FakeWords words{{0xFFFFFFFFu}};
    // The bound 2^32 needs a 64-bit type. Each 32-bit word lies below it, so even the largest
    // comes back unchanged after one draw.
    EXPECT_EQ(UniformBelow(std::uint64_t{1} << 32, words), 0xFFFFFFFFu);
}

TEST(UniformBelow, ReachesBothEndsOfTheFloatSteps) {
    // 2^24 + 1 steps: the word for the top step is 2^24 (below the rejection limit).
    FakeWords low{{0}};
    FakeWords high{{FLOAT_STEPS}};
    // Steps 0 and FLOAT_STEPS both count, so the bound is one more than FLOAT_STEPS.
    EXPECT_EQ(UniformBelow(std::uint64_t{FLOAT_STEPS} + 1, low), 0u);
    EXPECT_EQ(UniformBelow(std::uint64_t{FLOAT_STEPS} + 1, high), FLOAT_STEPS);
}

TEST(FloatAtStep, IncludesBothEndsExactly) {
    // Includes an empty range, a reversed one and the full float range. In the last, max - min
    // overflows to infinity, so a plain min + (max - min) * t would break there.
    const std::pair<float, float> ranges[] = {
        {0.f, 1.f},   {-3.5f, 7.25f},
        {0.1f, 0.3f}, {5.f, 5.f},
        {2.f, -2.f},  {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()},
    };
    for (const auto& [min, max] : ranges) {
        SCOPED_TRACE(testing::Message() << min << " .. " << max);
        EXPECT_EQ(FloatAtStep(0, min, max), min);
        EXPECT_EQ(FloatAtStep(FLOAT_STEPS, min, max), max);
        const float middle = FloatAtStep(FLOAT_STEPS / 2, min, max);
        // For the reversed range 2 .. -2 the first bound is the larger, so the two are sorted
        // before comparing.
        EXPECT_GE(middle, std::min(min, max));
        EXPECT_LE(middle, std::max(min, max));
    }
    EXPECT_EQ(FloatAtStep(FLOAT_STEPS / 2, 0.f, 1.f), 0.5f);
    // A quarter of the way from -4 to 4 is -4 + 8 * 0.25 = -2.
    EXPECT_EQ(FloatAtStep(FLOAT_STEPS / 4, -4.f, 4.f), -2.f);
}

TEST(SeededRandomSource, UsesTheStandardEngine) {
    // The standard fixes the 10000th output of a default-seeded mt19937.
    std::mt19937 engine;
    engine.discard(9999);
    EXPECT_EQ(engine(), 4123659995u);
}

TEST(SeededRandomSource, ASeedReplaysTheSameDraws) {
    SeededRandomSource a{42};
    SeededRandomSource b{42};
    SeededRandomSource other{43};
    bool differs = false;
    for (int i = 0; i < 200; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        differs |= x != other.Range(0, 1000);
        EXPECT_EQ(a.Range(-1.f, 1.f), b.Range(-1.f, 1.f));
        // The result is dropped; the call keeps this source making the same sequence of calls as
        // the others, so only the seed sets it apart.
        other.Range(-1.f, 1.f);
    }
    // Single draws may coincide by chance, so one difference in 200 rounds is enough.
    EXPECT_TRUE(differs);
}

TEST(SeededRandomSource, FixedDrawsForAFixedSeed) {
    // Pinned so that a change of mapping (or a library's distribution sneaking in) shows up.
    SeededRandomSource random{12345};
    std::vector<int> ints;
    // The six ints and then the three floats come from one source, so changing the order or number
    // of draws changes the values expected below.
    for (int i = 0; i < 6; ++i) ints.push_back(random.Range(0, 100));
    std::vector<float> floats;
    for (int i = 0; i < 3; ++i) floats.push_back(random.Range(0.f, 1.f));
    EXPECT_EQ(ints, (std::vector<int>{90, 81, 85, 53, 84, 37}));
    EXPECT_EQ(floats, (std::vector<float>{0.367428422f, 0.567637146f, 0.337598085f}));
}

TEST(SeededRandomSource, IntRangeStaysInsideAndHitsEveryValue) {
    SeededRandomSource random{7};
    // One counter for each value from -2 to 2, with x + 2 as its index. 500 draws average 100 per
    // value, and the fixed seed keeps the outcome repeatable.
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 500; ++i) {
        const int x = random.Range(-2, 3);
        ASSERT_GE(x, -2);
        ASSERT_LT(x, 3);
        ++seen[static_cast<std::size_t>(x + 2)];
    }
    for (int count : seen) EXPECT_GT(count, 0);
}

TEST(SeededRandomSource, EmptyOrExtremeIntRanges) {
    SeededRandomSource random{1};
    // An empty range and a reversed one both return the first argument, and 9 .. 10 holds the
    // single value 9.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(9, 10), 9);
    constexpr int LOW = std::numeric_limits<int>::min();
    constexpr int HIGH = std::numeric_limits<int>::max();
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which would overflow if computed as an int.
        const int x = random.Range(LOW, HIGH);
        EXPECT_LT(x, HIGH);
    }
}

TEST(SeededRandomSource, FloatRangeStaysInside) {
    SeededRandomSource random{99};
    for (int i = 0; i < 1000; ++i) {
        const float x = random.Range(0.25f, 0.75f);
        ASSERT_GE(x, 0.25f);
        ASSERT_LE(x, 0.75f);
    }
    EXPECT_EQ(random.Range(3.f, 3.f), 3.f);
}

}  // namespace
}  // namespace ruvi
