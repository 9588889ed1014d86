#pragma once

#include <chrono>
#include <cstdint>

#include "bench/support/AllocationCounter.h"
#include "core/Clock.h"
#include "core/SteadyClock.h"

// The program's own clock, which also notes the allocations made so far at each reading. A
// timed run reads it once before its first repetition and once after its last, so between
// its two latest readings lie the repetitions alone: their time and their allocations.
class CountingClock final : public core::Clock {
public:
    std::chrono::nanoseconds Now() const override {
        earlier_ = latest_;
        latest_.allocations = AllocationsSoFar();
        latest_.time = core::kSteadyClock.Now();
        return latest_.time;
    }

    std::chrono::nanoseconds LastSpan() const { return latest_.time - earlier_.time; }
    std::uint64_t AllocationsInLastSpan() const {
        return latest_.allocations - earlier_.allocations;
    }

private:
    struct Reading {
        std::chrono::nanoseconds time{};
        std::uint64_t allocations = 0;
    };
    mutable Reading earlier_;
    mutable Reading latest_;
};
