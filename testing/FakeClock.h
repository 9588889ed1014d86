#pragma once

#include <chrono>
#include <vector>

#include "core/Clock.h"

namespace fake {

// Answers each reading with the next of the given times.
class FakeClock final : public core::Clock {
public:
    explicit FakeClock(std::vector<std::chrono::nanoseconds> readings)
        : readings_(std::move(readings)) {}

    std::chrono::nanoseconds Now() const override { return readings_.at(next_++); }

    int readingsTaken() const { return static_cast<int>(next_); }

private:
    std::vector<std::chrono::nanoseconds> readings_;
    mutable std::size_t next_ = 0;
};

}  // namespace fake
