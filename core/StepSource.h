#pragma once

#include <chrono>
#include <cstdint>

namespace core {

// The three steps a comparison samples: each method's, and the step with the result looked up,
// which shows what the step costs around the computation.
enum class StepKind { Recursive, Iterative, Empty };

inline constexpr int kStepKinds = 3;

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
