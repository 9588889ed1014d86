#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "core/ElapsedMilliseconds.h"

namespace {

using namespace std::chrono_literals;

struct ElapsedMillisecondsCase {
    std::chrono::nanoseconds start;
    std::chrono::nanoseconds end;
    std::int32_t shown;
};

class ElapsedMillisecondsCases : public testing::TestWithParam<ElapsedMillisecondsCase> {};

TEST_P(ElapsedMillisecondsCases, RoundToTheNearestMillisecond) {
    EXPECT_EQ(core::ElapsedMilliseconds(GetParam().start, GetParam().end), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ElapsedMillisecondsCases,
    testing::Values(
        ElapsedMillisecondsCase{0ns, 0ns, 0}, ElapsedMillisecondsCase{5s, 5s + 1499us, 1},
        ElapsedMillisecondsCase{5s, 5s + 1500us, 2}, ElapsedMillisecondsCase{5s, 5s + 499'999ns, 0},
        // Hours count: no wrap at an hour or at midnight.
        ElapsedMillisecondsCase{10h, 11h + 2min + 3456ms, 3'723'456},
        ElapsedMillisecondsCase{23h + 59min + 59900ms, 24h + 100ms, 200},
        ElapsedMillisecondsCase{0ns, 24h * 24, 2'073'600'000},
        // Beyond the 32-bit count the box shows the largest it can.
        ElapsedMillisecondsCase{0ns, 24h * 25, std::numeric_limits<std::int32_t>::max()}));

}  // namespace
