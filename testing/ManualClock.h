#pragma once

#include <chrono>

#include "core/Clock.h"

namespace fake {

// A clock that stands still until told to move on.
class ManualClock final : public core::Clock {
public:
    std::chrono::nanoseconds Now() const override { return now_; }
    void Advance(std::chrono::nanoseconds span) { now_ += span; }

private:
    std::chrono::nanoseconds now_{std::chrono::seconds(1)};
};

}  // namespace fake
