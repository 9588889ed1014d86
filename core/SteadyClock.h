#pragma once

#include "core/Clock.h"

namespace core {

// Monotonic, so neither midnight nor a change of the wall clock distorts a measurement.
class SteadyClock final : public Clock {
public:
    std::chrono::nanoseconds Now() const override {
        return std::chrono::steady_clock::now().time_since_epoch();
    }
};

// The one the program times its runs with.
inline const SteadyClock kSteadyClock{};

}  // namespace core
