#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/ProcessorUse.h"

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct ShareCase {
    const char* name;
    core::ProcessorTimes before;
    core::ProcessorTimes after;
    double share;  // NaN: none
};

void PrintTo(const ShareCase& shareCase, std::ostream* out) { *out << shareCase.name; }

class OtherWork : public testing::TestWithParam<ShareCase> {};

TEST_P(OtherWork, IsTheMachinesBusyTimeLessOurOwnOverItsWholeTime) {
    const ShareCase& expected = GetParam();
    const double share = core::OtherWorkShare(expected.before, expected.after);
    if (std::isnan(expected.share)) {
        EXPECT_TRUE(std::isnan(share)) << share;
    } else {
        EXPECT_NEAR(share, expected.share, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OtherWork,
    testing::Values(
        // 2 processors for 2 s: 4 s in all, 3 s busy, 1,5 s of them ours: 1,5 / 4.
        ShareCase{"half_of_the_busy_time_ours", {100.0, 400.0, 10.0}, {103.0, 404.0, 11.5}, 0.375},
        // All that was busy was us: nothing else ran.
        ShareCase{"only_we_were_busy", {100.0, 400.0, 10.0}, {101.0, 404.0, 11.0}, 0.0},
        // Our count ran a tick ahead of the machine's: still nothing else, not less.
        ShareCase{"our_tick_ahead", {100.0, 400.0, 10.0}, {101.0, 404.0, 11.01}, 0.0},
        ShareCase{"every_processor_busy_with_others", {0.0, 0.0, 0.0}, {4.0, 4.0, 0.0}, 1.0},
        ShareCase{"no_time_passed", {100.0, 400.0, 10.0}, {100.0, 400.0, 10.0}, kNone},
        ShareCase{"own_time_unknown", {100.0, 400.0, kNone}, {103.0, 404.0, kNone}, kNone},
        ShareCase{"machine_unknown", {}, {}, kNone}),
    [](const testing::TestParamInfo<ShareCase>& tested) { return std::string(tested.param.name); });

}  // namespace
