#include "testing/SimulatedDay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "comparison/ComparisonRun.h"
#include "comparison/Decision.h"
#include "stats/Median.h"
#include "stats/UniformIndex.h"
#include "testing/SimulatedCoverage.h"

namespace fake {

namespace {

using comparison::StepKind;
using Seconds = std::chrono::duration<double>;

std::chrono::nanoseconds Nanoseconds(Seconds span) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(span);
}

constexpr Seconds kPressGapShortest{5.0};
constexpr Seconds kPressGapLongest{30.0};
constexpr Seconds kDay{8.0 * 3600.0};

// The machine runs its steps between presses too, some seconds at a time, so that the truth
// it had is kept over the whole day.
constexpr Seconds kIdleStep{10.0};

// A simulation reads no processor times: it has no other programs.
core::ProcessorTimes NoProcessorTimes() { return {}; }

class Day {
public:
    Day(const MachineEffects& effects, double trueStepRatio, const DayHabits& habits,
        std::uint64_t seed)
        : trueStepRatio_(trueStepRatio),
          habits_(habits),
          seeds_(seed),
          machine_(clock_, effects, TrueNanoseconds(trueStepRatio), seeds_()) {}

    struct Presses {
        std::vector<comparison::RunRecord> runs;
        double truth = 0.0;  // the true ratio over the day
    };

    // Presses Merať at n = 13 through the day.
    Presses Run() {
        Presses day;
        const std::chrono::nanoseconds dayStart = clock_.Now();
        const SimulatedMachine::ShiftSoFar start = machine_.Shift();
        std::vector<double> burstStarts(Count(habits_.leastBursts, habits_.mostBursts));
        for (double& burstStart : burstStarts) burstStart = Uniform(0.0, kDay.count());
        std::sort(burstStarts.begin(), burstStarts.end());
        for (const double burstStart : burstStarts) {
            // A burst due while the last one still ran follows it at once.
            IdleUntil(dayStart + Nanoseconds(Seconds(burstStart)));
            const std::size_t presses = Count(habits_.leastPresses, habits_.mostPresses);
            for (std::size_t press = 0; press < presses; ++press) {
                if (press > 0) {
                    IdleUntil(clock_.Now() +
                              Nanoseconds(Seconds(
                                  Uniform(kPressGapShortest.count(), kPressGapLongest.count()))));
                }
                day.runs.push_back(Press());
            }
        }
        IdleUntil(dayStart + Nanoseconds(kDay));
        day.truth = trueStepRatio_ * SimulatedMachine::AverageFactor(start, machine_.Shift());
        return day;
    }

private:
    comparison::RunRecord Press() {
        comparison::SamplerSettings settings;
        settings.seed = seeds_();
        const comparison::Instruments instruments{.steps = machine_, .clock = clock_};
        return comparison::RecordOf(
            comparison::RunComparison(instruments, 13, settings, NoProcessorTimes), "");
    }

    void IdleUntil(std::chrono::nanoseconds end) {
        while (clock_.Now() < end) {
            const Seconds step = std::min<Seconds>(end - clock_.Now(), kIdleStep);
            const auto repetitions = static_cast<int>(std::ceil(
                step.count() * 1e9 / TrueNanoseconds(trueStepRatio_)[StepKind::Iterative]));
            machine_.Time(StepKind::Iterative, 13, repetitions);
        }
    }

    std::size_t Count(int least, int most) {
        return static_cast<std::size_t>(least) +
               stats::IndexBelow(seeds_, static_cast<std::size_t>(most - least + 1));
    }

    double Uniform(double least, double most) {
        return least + (most - least) * static_cast<double>(seeds_() >> 11) * 0x1p-53;
    }

    double trueStepRatio_;
    DayHabits habits_;
    stats::SplitMix64 seeds_;
    ManualClock clock_;
    SimulatedMachine machine_;
};

}  // namespace

MachineEffects WithSlowShifts(MachineEffects effects) {
    effects.offsetDeviation = 0.01;
    effects.offsetShortest = std::chrono::minutes(5);
    effects.offsetLongest = std::chrono::minutes(60);
    return effects;
}

DayTally SimulateDays(const MachineEffects& effects, double trueStepRatio, int days,
                      std::uint64_t seed, const DayHabits& habits, double sameStateGapSeconds) {
    stats::SplitMix64 seeds(seed);
    DayTally tally;
    std::vector<double> halfWidths;
    for (int day = 0; day < days; ++day) {
        const auto [runs, truth] = Day(effects, trueStepRatio, habits, seeds()).Run();
        ++tally.days;
        tally.runs += static_cast<int>(runs.size());
        const std::optional<comparison::PooledRatio> pooled =
            comparison::PoolRuns(runs, 13, sameStateGapSeconds);
        if (!pooled || !pooled->ratio) continue;
        const stats::Estimate& ratio = *pooled->ratio;
        const bool covered = ratio.interval.low <= truth && truth <= ratio.interval.high;
        ++tally.withInterval;
        tally.covered += covered ? 1 : 0;
        if (comparison::PoolRuns(runs, 13)->groups == 1) {
            ++tally.inOneGroup;
            tally.inOneGroupCovered += covered ? 1 : 0;
        }
        const comparison::Decision decision = comparison::Decide(ratio);
        tally.saidFaster += decision == comparison::Decision::IterativeFaster ||
                                    decision == comparison::Decision::RecursiveFaster
                                ? 1
                                : 0;
        halfWidths.push_back((ratio.interval.high - ratio.interval.low) / 2.0 / ratio.value);
    }
    if (!halfWidths.empty()) tally.medianRelativeHalfWidth = stats::Median(halfWidths);
    return tally;
}

}  // namespace fake
