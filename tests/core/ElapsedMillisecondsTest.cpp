#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "core/ElapsedMilliseconds.h"

namespace {

using namespace std::chrono_literals;

struct Case {
    std::chrono::nanoseconds start;
    std::chrono::nanoseconds end;
    std::int32_t shown;
};

class ElapsedMillisecondsCases : public testing::TestWithParam<Case> {};

TEST_P(ElapsedMillisecondsCases, RoundToTheNearestMillisecond) {
    EXPECT_EQ(core::ElapsedMilliseconds(GetParam().start, GetParam().end), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ElapsedMillisecondsCases,
    testing::Values(Case{0ns, 0ns, 0}, Case{5s, 5s + 1499us, 1}, Case{5s, 5s + 1500us, 2},
                    Case{5s, 5s + 499'999ns, 0},
                    // Hours count: no wrap at an hour or at midnight.
                    Case{10h, 11h + 2min + 3456ms, 3'723'456},
                    Case{23h + 59min + 59900ms, 24h + 100ms, 200},
                    Case{0ns, 24h * 24, 2'073'600'000},
                    // Beyond the 32-bit count the box shows the largest it can.
                    Case{0ns, 24h * 25, std::numeric_limits<std::int32_t>::max()}));

}  // namespace
