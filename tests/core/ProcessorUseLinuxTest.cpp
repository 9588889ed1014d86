#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <string_view>

#include "core/ProcessorUseLinux.h"

namespace {

struct TextCase {
    const char* name;
    std::string_view procStat;
    std::string_view procSelfStat;
    double machineBusy;  // seconds at 100 ticks a second; NaN: none
    double machineWhole;
    double ownBusy;
};

void PrintTo(const TextCase& textCase, std::ostream* out) { *out << textCase.name; }

void ExpectSeconds(double actual, double expected) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << actual;
    } else {
        EXPECT_DOUBLE_EQ(actual, expected);
    }
}

class LinuxTexts : public testing::TestWithParam<TextCase> {};

TEST_P(LinuxTexts, GiveTheBusyAndWholeTimes) {
    const TextCase& expected = GetParam();
    const core::ProcessorTimes times =
        core::ProcessorTimesOf(expected.procStat, expected.procSelfStat, 100);
    ExpectSeconds(times.machineBusy, expected.machineBusy);
    ExpectSeconds(times.machineWhole, expected.machineWhole);
    ExpectSeconds(times.ownBusy, expected.ownBusy);
}

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// A whole /proc/self/stat of a process named "a) (b", utime 250 and stime 31 ticks.
constexpr std::string_view kSelfStat =
    "9096 (a) (b) R 9079 9079 7229 0 -1 4194304 98 0 0 0 250 31 0 0 20 0 1 0 37338 3133440 413 "
    "18446744073709551615 94575941402624 94575941422505 140727093488656 0 0 0 0 0 0 0 0 0 17 0 "
    "0 0 0 0 0\n";

INSTANTIATE_TEST_SUITE_P(
    Table, LinuxTexts,
    testing::Values(
        // busy: user 42693 + nice 3 + system 14240 + irq 11 + softirq 230 + steal 7 = 57184;
        // idle 16826 + iowait 477 = 17303; guests 5 and 1 are inside user and nice already.
        TextCase{"a_kernel_of_today",
                 "cpu  42693 3 14240 16826 477 11 230 7 5 1\ncpu0 20381 0 6154 10543 11 0 49 0 "
                 "0 0\n",
                 kSelfStat, 571.84, 744.87, 2.81},
        // Kernels before 2.5.41 wrote four fields.
        TextCase{"four_fields", "cpu 10 20 30 40\n", kSelfStat, 0.6, 1.0, 2.81},
        TextCase{"a_processor_of_its_own_first", "cpu0 10 20 30 40\n", kSelfStat, kNone, kNone,
                 2.81},
        TextCase{"too_few_fields", "cpu 10 20 30\n", "9096 (cat) R 9079 9079", kNone, kNone, kNone},
        TextCase{"nothing_read", "", "", kNone, kNone, kNone}),
    [](const testing::TestParamInfo<TextCase>& tested) { return std::string(tested.param.name); });

// The counts advance by whole ticks of 10 ms, each on its own: this much is room for their
// rounding, and still far below the 300 ms of work measured.
constexpr double kTickSlop = 0.1;
constexpr double kWork = 0.3;

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Keeps a processor busy until this process has used `seconds` of it, or until the deadline on
// a machine too busy to give it that much.
void Spin(double seconds) {
    const double start = ProcessSeconds();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ProcessSeconds() - start < seconds && std::chrono::steady_clock::now() < deadline) {
    }
}

TEST(ProcessorUseOfThisMachine, ABusyChildProcessIsOtherWork) {
    const core::ProcessorTimes before = core::ReadProcessorTimes();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Spin(kWork);
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    ASSERT_EQ(wait4(child, &status, 0, &usage), child);
    const core::ProcessorTimes after = core::ReadProcessorTimes();
    const double childSeconds =
        static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    ASSERT_GT(childSeconds, 2 * kTickSlop) << "the child did not get the processor";

    const double share = core::OtherWorkShare(before, after);
    const double otherSeconds = share * (after.machineWhole - before.machineWhole);
    EXPECT_GT(share, 0.0);
    // Others may have worked too, on a shared machine, but the child at least.
    EXPECT_GE(otherSeconds, childSeconds - kTickSlop);
    // We only waited for it.
    EXPECT_LT(after.ownBusy - before.ownBusy, kTickSlop);
}

TEST(ProcessorUseOfThisMachine, OurOwnBusyTimeIsReadAsOursAndCountedInTheMachines) {
    const core::ProcessorTimes before = core::ReadProcessorTimes();
    const double start = ProcessSeconds();
    Spin(kWork);
    const double spun = ProcessSeconds() - start;
    const core::ProcessorTimes after = core::ReadProcessorTimes();
    const double own = after.ownBusy - before.ownBusy;
    EXPECT_NEAR(own, spun, kTickSlop);
    // The machine's busy time holds ours, so that taking ours away leaves only the others'.
    EXPECT_GE(after.machineBusy - before.machineBusy, own - kTickSlop);
    EXPECT_LE(core::OtherWorkShare(before, after),
              1.0 - (own - kTickSlop) / (after.machineWhole - before.machineWhole));
}

}  // namespace
