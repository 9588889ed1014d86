#include "core/ComparisonSampler.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <utility>

#include "core/Bootstrap.h"
#include "core/SplitMix64.h"
#include "core/UniformIndex.h"

namespace core {
namespace {

// Often enough that a stop request or the end of a run is seen at once.
constexpr std::chrono::milliseconds kRunPoll{1};

constexpr std::array<StepKind, kStepKinds> kKinds{StepKind::Recursive, StepKind::Iterative,
                                                  StepKind::Empty};

class Sampler {
public:
    Sampler(StepSource& steps, const Clock& clock, std::int32_t n, const SamplerSettings& settings,
            std::stop_token stop, const Disturbances* disturbances,
            const SamplingProgress& progress)
        : steps_(steps),
          clock_(clock),
          settings_(settings),
          stop_(std::move(stop)),
          disturbances_(disturbances),
          progress_(progress),
          start_(clock.Now()),
          engine_(settings.seed) {
        result_.n = n;
    }

    Sampling Run() {
        for (const StepKind kind : kKinds) {
            const std::optional<int> repetitions = Calibrate(kind);
            if (!repetitions) return Finish(SamplingEnd::Stopped);
            result_.Of(kind).repetitions = *repetitions;
        }
        for (const StepKind kind : kKinds) {
            if (stop_.stop_requested()) return Finish(SamplingEnd::Stopped);
            Sample(kind);  // warm-up: caches and branch predictors settle; thrown away
        }
        std::array<StepKind, kStepKinds> order = kKinds;
        for (;;) {
            Shuffle(order);
            for (const StepKind kind : order) {
                if (stop_.stop_requested()) return Finish(SamplingEnd::Stopped);
                Keep(kind, Sample(kind));
                Report();
            }
            if (FewestSamples() < settings_.minimumSamples) continue;
            if (Elapsed() >= settings_.budget) return Finish(SamplingEnd::BudgetSpent);
            if (Settled()) return Finish(SamplingEnd::Settled);
        }
    }

private:
    struct Timed {
        std::chrono::nanoseconds duration;
        bool undisturbed;
    };

    Timed Sample(StepKind kind) { return Time(kind, result_.Of(kind).repetitions); }

    Timed Time(StepKind kind, int repetitions) {
        WaitWhileAMainWindowRunLasts();
        const std::uint64_t before = disturbances_ ? disturbances_->Mark() : 0;
        const std::chrono::nanoseconds duration = steps_.Time(kind, result_.n, repetitions);
        const std::uint64_t after = disturbances_ ? disturbances_->Mark() : 0;
        return {duration, Disturbances::Undisturbed(before, after)};
    }

    // A run of the main window is timed too: sampling on beside it would slow it down, so the
    // sampling waits, and the time waited counts toward no budget. Only a sample already under
    // way when the run began overlaps it; that one is dropped.
    void WaitWhileAMainWindowRunLasts() {
        if (!disturbances_ || disturbances_->Mark() % 2 == 0) {
            return;
        }
        const std::chrono::nanoseconds waitStart = clock_.Now();
        while (disturbances_->Mark() % 2 == 1 && !stop_.stop_requested()) {
            std::this_thread::sleep_for(kRunPoll);
        }
        waited_ += clock_.Now() - waitStart;
    }

    // Doubling from 1 repetition: the last count's sample lasts under twice the minimum, as the
    // one before it lasted less than the minimum. A disturbed sample says nothing and is timed
    // again. Nothing when asked to stop.
    std::optional<int> Calibrate(StepKind kind) {
        int repetitions = 1;
        for (;;) {
            if (stop_.stop_requested()) return std::nullopt;
            const Timed timed = Time(kind, repetitions);
            if (!timed.undisturbed) continue;
            if (timed.duration >= settings_.minimumSampleDuration ||
                repetitions >= settings_.maximumRepetitions) {
                return repetitions;
            }
            repetitions = std::min(repetitions * 2, settings_.maximumRepetitions);
        }
    }

    void Keep(StepKind kind, Timed timed) {
        KindSamples& samples = result_.Of(kind);
        if (!timed.undisturbed) {
            ++samples.disturbed;
            return;
        }
        samples.nanosecondsPerRepetition.push_back(static_cast<double>(timed.duration.count()) /
                                                   samples.repetitions);
    }

    // Fisher-Yates with the program's own bounded draw, the same on every platform.
    void Shuffle(std::array<StepKind, kStepKinds>& order) {
        for (std::size_t last = order.size() - 1; last > 0; --last) {
            std::swap(order[last], order[IndexBelow(engine_, last + 1)]);
        }
    }

    int Count(StepKind kind) const {
        return static_cast<int>(result_.Of(kind).nanosecondsPerRepetition.size());
    }

    int FewestSamples() const {
        return std::min(
            {Count(StepKind::Recursive), Count(StepKind::Iterative), Count(StepKind::Empty)});
    }

    std::chrono::nanoseconds Elapsed() const { return clock_.Now() - start_ - waited_; }

    // Done when both the budget and the minimum samples are: the smaller share of the two.
    void Report() const {
        if (!progress_) return;
        const double time = std::chrono::duration<double>(Elapsed()) /
                            std::chrono::duration<double>(settings_.budget);
        const double samples = static_cast<double>(FewestSamples()) / settings_.minimumSamples;
        progress_(std::clamp(std::min(time, samples), 0.0, 1.0));
    }

    // The bootstrap takes as long as some samples, so the ratio's interval is looked at again
    // only once the samples have grown by a quarter since the last look.
    bool Settled() {
        const int methodSamples = std::min(Count(StepKind::Recursive), Count(StepKind::Iterative));
        if (methodSamples < nextLook_) return false;
        nextLook_ = methodSamples + std::max(1, methodSamples / 4);
        const Estimate ratio =
            BootstrapRatioOfMedians(result_.Of(StepKind::Recursive).nanosecondsPerRepetition,
                                    result_.Of(StepKind::Iterative).nanosecondsPerRepetition);
        const double halfWidth = (ratio.interval.high - ratio.interval.low) / 2.0;
        return halfWidth <= settings_.targetRelativeHalfWidth * ratio.value;
    }

    Sampling Finish(SamplingEnd end) {
        result_.end = end;
        return std::move(result_);
    }

    StepSource& steps_;
    const Clock& clock_;
    const SamplerSettings& settings_;
    std::stop_token stop_;
    const Disturbances* disturbances_;
    const SamplingProgress& progress_;
    const std::chrono::nanoseconds start_;
    std::chrono::nanoseconds waited_{0};
    SplitMix64 engine_;
    int nextLook_ = 0;
    Sampling result_;
};

}  // namespace

Sampling SampleComparison(StepSource& steps, const Clock& clock, std::int32_t n,
                          const SamplerSettings& settings, std::stop_token stop,
                          const Disturbances* disturbances, const SamplingProgress& progress) {
    return Sampler(steps, clock, n, settings, std::move(stop), disturbances, progress).Run();
}

}  // namespace core
