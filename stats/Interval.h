#pragma once

namespace stats {

// A range of plausible values for a figure, low <= high, both ends included.
struct Interval {
    double low = 0.0;
    double high = 0.0;

    bool operator==(const Interval&) const = default;
};

// A figure computed from samples, with its 95 % interval.
struct Estimate {
    double value = 0.0;
    Interval interval;

    bool operator==(const Estimate&) const = default;
};

}  // namespace stats
