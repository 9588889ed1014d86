#pragma once

#include <chrono>
#include <cstdint>

#include "comparison/StepKind.h"

namespace core {

// Times one sample: `repetitions` repetitions of a kind's step at n.
class StepSource {
public:
    virtual ~StepSource() = default;
    virtual std::chrono::nanoseconds Time(StepKind kind, std::int32_t n, int repetitions) = 0;

protected:
    StepSource() = default;
    StepSource(const StepSource&) = default;
    StepSource& operator=(const StepSource&) = default;
};

}  // namespace core
