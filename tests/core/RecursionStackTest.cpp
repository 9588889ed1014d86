// The formula the program states the recursion's stack by, and the largest n a room holds:
// checked against figures worked out by hand, at the edges where a byte more or less decides.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/LargestN.h"
#include "core/RecursionStack.h"
#include "testing/NoBreakSpaces.h"

namespace {

constexpr core::RecursionStack kOptimized{.perLevel = 16, .deepestCall = 0};
constexpr core::RecursionStack kUnoptimized{.perLevel = 48, .deepestCall = 12};

TEST(RecursionLevels, AreTheCallsFromNDownToTwo) {
    EXPECT_EQ(core::RecursionLevels(-5), 0u);
    EXPECT_EQ(core::RecursionLevels(0), 0u);
    EXPECT_EQ(core::RecursionLevels(1), 0u);
    EXPECT_EQ(core::RecursionLevels(2), 1u);
    EXPECT_EQ(core::RecursionLevels(13), 12u);
    EXPECT_EQ(core::RecursionLevels(core::kLargestN), 19'999u);
}

struct Formula {
    std::int32_t n;
    core::RecursionStack stack;
    const char* text;
};

class RecursionBytesText : public testing::TestWithParam<Formula> {};

// The sentence's arithmetic, with the noun as Slovak counts it.
TEST_P(RecursionBytesText, WritesTheLevelsTheirBytesAndTheDeepestCall) {
    EXPECT_EQ(core::RecursionBytesText(GetParam().n, GetParam().stack),
              fake::NoBreakSpaces(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecursionBytesText,
    testing::Values(Formula{1, kOptimized, "0~úrovní~×~16~B + 0~B = 0~B"},
                    Formula{2, kOptimized, "1~úroveň~×~16~B + 0~B = 16~B"},
                    Formula{5, kOptimized, "4~úrovne~×~16~B + 0~B = 64~B"},
                    Formula{13, kOptimized, "12~úrovní~×~16~B + 0~B = 192~B"},
                    Formula{15'000, kOptimized, "14~999~úrovní~×~16~B + 0~B = 239~984~B"},
                    Formula{13, kUnoptimized, "12~úrovní~×~48~B + 12~B = 588~B"},
                    Formula{20'000, kUnoptimized, "19~999~úrovní~×~48~B + 12~B = 959~964~B"}));

struct Room {
    std::size_t bytes;
    core::RecursionStack stack;
    std::int32_t largest;
};

class LargestNThatFits : public testing::TestWithParam<Room> {};

TEST_P(LargestNThatFits, IsTheLastNWhoseRecursionFitsTheRoom) {
    const auto [bytes, stack, largest] = GetParam();
    EXPECT_EQ(core::LargestNThatFits(bytes, stack), largest);
    // It fits, and one more would not, unless it is the program's own bound or n = 1.
    if (largest > 1) {
        EXPECT_LE(core::RecursionBytes(largest, stack), bytes);
    }
    if (largest < core::kLargestN) {
        EXPECT_GT(core::RecursionBytes(largest + 1, stack), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LargestNThatFits,
                         testing::Values(
                             // 239 984 B are 14 999 levels of 16 B: n = 15 000, not 14 999.
                             Room{239'984, kOptimized, 15'000}, Room{239'983, kOptimized, 14'999},
                             Room{239'999, kOptimized, 15'000},
                             // The deepest call's 12 B come first.
                             Room{12 + 48 * 100, kUnoptimized, 101},
                             Room{11 + 48 * 100, kUnoptimized, 100},
                             // Too little even for the deepest call: n = 1 needs no level.
                             Room{11, kUnoptimized, 1}, Room{0, kOptimized, 1},
                             // 8 MiB hold far more than the program takes.
                             Room{8 * 1024 * 1024, kUnoptimized, core::kLargestN},
                             Room{319'984, kOptimized, core::kLargestN},
                             Room{319'983, kOptimized, core::kLargestN - 1}));

}  // namespace
