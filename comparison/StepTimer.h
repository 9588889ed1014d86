#pragma once

#include <chrono>
#include <cstdint>

#include "comparison/StepKind.h"

namespace comparison {

// Times one sample: `repetitions` repetitions of a kind's step at n.
class StepTimer {
public:
    virtual ~StepTimer() = default;
    virtual std::chrono::nanoseconds Time(StepKind kind, std::int32_t n, int repetitions) = 0;

protected:
    StepTimer() = default;
    StepTimer(const StepTimer&) = default;
    StepTimer& operator=(const StepTimer&) = default;
};

}  // namespace comparison
