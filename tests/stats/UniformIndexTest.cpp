#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "stats/UniformIndex.h"

namespace {

// Gives the listed numbers in turn.
class ListedEngine {
public:
    using result_type = std::uint64_t;
    explicit ListedEngine(std::vector<std::uint64_t> draws) : draws_(std::move(draws)) {}
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() { return draws_.at(next_++); }
    std::size_t taken() const { return next_; }

private:
    std::vector<std::uint64_t> draws_;
    std::size_t next_ = 0;
};

constexpr std::uint64_t kAll = std::numeric_limits<std::uint64_t>::max();

struct UniformIndexCase {
    std::vector<std::uint64_t> draws;
    std::uint64_t bound;
    std::uint64_t index;
    std::size_t taken;
};

class UniformIndices : public testing::TestWithParam<UniformIndexCase> {};

// By hand: the index is the high 64 bits of draw * bound; a draw whose low 64 bits fall below
// 2^64 mod bound is drawn again.
TEST_P(UniformIndices, AreTheHighHalfOfTheProductRejectingTheBiasedDraws) {
    ListedEngine engine(GetParam().draws);
    EXPECT_EQ(stats::UniformIndex(engine, GetParam().bound), GetParam().index);
    EXPECT_EQ(engine.taken(), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UniformIndices,
    testing::Values(
        // (2^63 + 1) * 10 = 5 * 2^64 + 10: low 10 is not below 2^64 mod 10 = 6.
        UniformIndexCase{{(1ull << 63) + 1}, 10, 5, 1},
        // 2^63 * 10 = 5 * 2^64 leaves low 0, below 6: drawn again.
        UniformIndexCase{{1ull << 63, (1ull << 63) + 1}, 10, 5, 2},
        // (2^64 - 1) * 3 = 2 * 2^64 + (2^64 - 3).
        UniformIndexCase{{kAll}, 3, 2, 1},
        // 2^64 mod 3 = 1: the draw 0 leaves 0 below it and is drawn again.
        UniformIndexCase{{0, 1ull << 63}, 3, 1, 2},
        // (2^64 - 1)^2 = (2^64 - 2) * 2^64 + 1, the carries crossing every
        // 32-bit half; 2^64 mod (2^64 - 1) = 1, so the low 1 is kept.
        UniformIndexCase{{kAll}, kAll, kAll - 1, 1}, UniformIndexCase{{12345}, 1, 0, 1}));

}  // namespace
