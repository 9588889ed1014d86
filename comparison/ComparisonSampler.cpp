#include "comparison/ComparisonSampler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>
#include <utility>

#include "stats/SplitMix64.h"
#include "stats/UniformIndex.h"

namespace comparison {
namespace {

// Often enough that a stop request or the end of a run is seen at once.
constexpr std::chrono::milliseconds kRunPoll{1};
// Doubling ends once a sample lasts this share of the target; the count is then scaled.
constexpr int kCalibrationFraction = 4;
// Timings of the count that doubling ended on, of which the shortest is scaled.
constexpr int kCalibrationTimings = 3;
constexpr int kMostRepetitions = std::numeric_limits<int>::max() / 2;

class Sampler {
public:
    Sampler(const Instruments& instruments, std::int32_t n, const SamplerSettings& settings)
        : in_(instruments), settings_(settings), start_(in_.clock.Now()), engine_(settings.seed) {
        result_.n = n;
        result_.kinds = settings.kinds;
    }

    Sampling Run() {
        for (const StepKind kind : settings_.kinds) {
            const std::optional<int> repetitions = Calibrate(kind);
            if (!repetitions) return Finish(SamplingEnd::Stopped);
            result_.samples[kind].repetitions = *repetitions;
        }
        for (const StepKind kind : settings_.kinds) {
            // Warm-up: caches and branch predictors settle; thrown away.
            if (!Sample(kind)) return Finish(SamplingEnd::Stopped);
        }
        std::vector<StepKind> order(settings_.kinds.begin(), settings_.kinds.end());
        for (;;) {
            Shuffle(order);
            PerKind<double> round;
            for (const StepKind kind : order) {
                const std::optional<double> sample = Sample(kind);
                if (!sample) return Finish(SamplingEnd::Stopped);
                round[kind] = *sample;
                Report();
            }
            Keep(round);
            if (result_.rounds >= settings_.minimumRounds && Elapsed() >= settings_.budget) {
                return Finish(SamplingEnd::BudgetSpent);
            }
        }
    }

private:
    struct Timed {
        std::chrono::nanoseconds duration;
        bool undisturbed;
    };

    // Nanoseconds per repetition of one undisturbed sample; nothing when asked to stop.
    std::optional<double> Sample(StepKind kind) {
        const int repetitions = result_.samples[kind].repetitions;
        for (;;) {
            const std::optional<Timed> timed = Time(kind, repetitions);
            if (!timed) return std::nullopt;
            if (timed->undisturbed) {
                return static_cast<double>(timed->duration.count()) / repetitions;
            }
            ++result_.samples[kind].disturbed;
        }
    }

    std::optional<Timed> Time(StepKind kind, int repetitions) {
        if (in_.stop.stop_requested()) return std::nullopt;
        WaitWhileAMainWindowRunLasts();
        if (in_.stop.stop_requested()) return std::nullopt;
        const Disturbances* disturbances = in_.disturbances;
        const std::uint64_t before = disturbances ? disturbances->RunCounter() : 0;
        const std::chrono::nanoseconds duration = in_.steps.Time(kind, result_.n, repetitions);
        const std::uint64_t after = disturbances ? disturbances->RunCounter() : 0;
        return Timed{duration, Disturbances::Undisturbed(before, after)};
    }

    // A run of the main window is timed too: sampling on beside it would slow it down, so the
    // sampling waits, and the time waited counts toward no budget.
    void WaitWhileAMainWindowRunLasts() {
        const Disturbances* disturbances = in_.disturbances;
        if (!disturbances || !disturbances->RunInProgress()) {
            return;
        }
        const std::chrono::nanoseconds waitStart = in_.clock.Now();
        while (disturbances->RunInProgress() && !in_.stop.stop_requested()) {
            std::this_thread::sleep_for(kRunPoll);
        }
        waited_ += in_.clock.Now() - waitStart;
    }

    // Doubling from 1 repetition until a sample lasts a quarter of the target, then scaled to
    // the target, so that every kind's samples last about as long. A disturbed sample says
    // nothing and is timed again. Nothing when asked to stop.
    std::optional<int> Calibrate(StepKind kind) {
        const std::chrono::nanoseconds target = settings_.sampleDuration;
        int repetitions = 1;
        for (;;) {
            const std::optional<Timed> timed = Time(kind, repetitions);
            if (!timed) return std::nullopt;
            if (!timed->undisturbed) continue;
            if (timed->duration * kCalibrationFraction >= target ||
                repetitions >= kMostRepetitions / 2) {
                const std::optional<std::chrono::nanoseconds> shortest =
                    Shortest(kind, repetitions, timed->duration);
                if (!shortest) return std::nullopt;
                const double scaled =
                    static_cast<double>(repetitions) * static_cast<double>(target.count()) /
                    static_cast<double>(std::max<std::int64_t>(shortest->count(), 1));
                return static_cast<int>(
                    std::clamp(std::round(scaled), 1.0, static_cast<double>(kMostRepetitions)));
            }
            repetitions *= 2;
        }
    }

    // The shortest of kCalibrationTimings timings of the count, `first` among them: an
    // interruption only ever lengthens one, and a kind calibrated on a lengthened one would take
    // shorter samples, be hit less often than the others and tilt their ratio.
    std::optional<std::chrono::nanoseconds> Shortest(StepKind kind, int repetitions,
                                                     std::chrono::nanoseconds first) {
        std::chrono::nanoseconds shortest = first;
        for (int timing = 1; timing < kCalibrationTimings;) {
            const std::optional<Timed> timed = Time(kind, repetitions);
            if (!timed) return std::nullopt;
            if (!timed->undisturbed) continue;
            shortest = std::min(shortest, timed->duration);
            ++timing;
        }
        return shortest;
    }

    void Keep(const PerKind<double>& round) {
        for (const StepKind kind : settings_.kinds) {
            result_.samples[kind].nanosecondsPerRepetition.push_back(round[kind]);
        }
        ++result_.rounds;
    }

    // Fisher-Yates with the program's own bounded draw, the same on every platform.
    void Shuffle(std::vector<StepKind>& order) {
        for (std::size_t last = order.size() - 1; last > 0; --last) {
            std::swap(order[last], order[stats::IndexBelow(engine_, last + 1)]);
        }
    }

    std::chrono::nanoseconds Elapsed() const { return in_.clock.Now() - start_ - waited_; }

    // Done when both the budget and the minimum of rounds are: the smaller share of the two.
    void Report() const {
        if (!in_.progress) return;
        const double time = std::chrono::duration<double>(Elapsed()) /
                            std::chrono::duration<double>(settings_.budget);
        const double rounds = static_cast<double>(result_.rounds) / settings_.minimumRounds;
        in_.progress(std::clamp(std::min(time, rounds), 0.0, 1.0));
    }

    Sampling Finish(SamplingEnd end) {
        result_.end = end;
        result_.elapsed = Elapsed();
        return std::move(result_);
    }

    const Instruments& in_;
    const SamplerSettings& settings_;
    const std::chrono::nanoseconds start_;
    std::chrono::nanoseconds waited_{0};
    stats::SplitMix64 engine_;
    Sampling result_;
};

}  // namespace

Sampling SampleComparison(const Instruments& instruments, std::int32_t n,
                          const SamplerSettings& settings) {
    return Sampler(instruments, n, settings).Run();
}

}  // namespace comparison
