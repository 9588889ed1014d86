#pragma once

#include <chrono>

namespace core {

// The time source of a timed run; tests substitute one they control.
class Clock {
public:
    virtual ~Clock() = default;

    // Time since an arbitrary fixed point; never goes back.
    virtual std::chrono::nanoseconds Now() const = 0;

protected:
    Clock() = default;
    Clock(const Clock&) = default;
    Clock& operator=(const Clock&) = default;
};

}  // namespace core
