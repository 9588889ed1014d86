#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "comparison/StepTimer.h"
#include "testing/ManualClock.h"

namespace fake {

// Steps that take no real time: each sample lasts what `duration` says and moves the clock on
// by as much; every call is noted, and `beforeEach` runs before a sample is timed (to stop or
// disturb the sampling at a chosen call).
class FakeSteps final : public comparison::StepTimer {
public:
    struct Call {
        comparison::StepKind kind;
        std::int32_t n;
        int repetitions;
    };

    using Duration = std::function<std::chrono::nanoseconds(const Call& call, int callIndex)>;

    FakeSteps(ManualClock& clock, Duration duration)
        : clock_(clock), duration_(std::move(duration)) {}

    std::chrono::nanoseconds Time(comparison::StepKind kind, std::int32_t n,
                                  int repetitions) override {
        const Call call{kind, n, repetitions};
        const int index = static_cast<int>(calls.size());
        if (beforeEach) beforeEach(index);
        calls.push_back(call);
        const std::chrono::nanoseconds duration = duration_(call, index);
        clock_.Advance(duration);
        if (afterEach) afterEach(index);
        return duration;
    }

    std::vector<Call> calls;
    std::function<void(int callIndex)> beforeEach;
    std::function<void(int callIndex)> afterEach;

private:
    ManualClock& clock_;
    Duration duration_;
};

}  // namespace fake
