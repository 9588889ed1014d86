#pragma once

#include <chrono>
#include <cstdint>

#include "comparison/RunHistory.h"
#include "testing/SimulatedMachine.h"

namespace fake {

// A processor as a day of presses meets it: the machine's states as they are, and beside them
// a shift of the methods' ratio that lasts from minutes to an hour (two pools of 20 quiet runs
// a few minutes apart were seen not to overlap).
MachineEffects WithSlowShifts(MachineEffects effects);

// What the runs of a day, pooled, said against the truth of that day, over many simulated days.
struct DayTally {
    int days = 0;
    int runs = 0;
    int withInterval = 0;  // days whose runs made two groups or more, and so a pooled interval
    // Of those: the interval held the day's true ratio; core::Decide said a method was faster.
    int covered = 0;
    int saidFaster = 0;
    double medianRelativeHalfWidth = 0.0;  // of those intervals, over their value
    // Of those, the days whose runs all came close together, one group as the window pools
    // them, and how many of their intervals held the truth (none, where the pooling is the
    // window's own: it gives them no interval).
    int inOneGroup = 0;
    int inOneGroupCovered = 0;

    double ShareOfDays(int count) const { return static_cast<double>(count) / days; }
    double ShareWithInterval(int count) const { return static_cast<double>(count) / withInterval; }
};

// How a user presses Merať over a working day: in bursts at random times of the day, so
// minutes to hours apart, each of presses 5 to 30 s apart; each count uniform in its range.
struct DayHabits {
    int leastBursts = 1;
    int mostBursts = 6;
    int leastPresses = 1;  // in a burst
    int mostPresses = 5;
};

// A working day of 8 hours on one simulated machine, whose recursive step takes
// `trueStepRatio` times the iterative one's on average over its states, and in it presses of
// Merať at n = 13 as `habits` says: each a whole comparison with the program's default
// settings, as the window runs it (core::RunComparison). The machine runs on between presses,
// so that its states and shifts go on, and the day's truth is its time-weighted ratio over the
// whole day. At the day's end its runs are pooled (core::PoolRuns, with this gap between
// groups). A new machine, clock and seeds each day, drawn from `seed`.
DayTally SimulateDays(const MachineEffects& effects, double trueStepRatio, int days,
                      std::uint64_t seed, const DayHabits& habits = {},
                      double sameStateGapSeconds = comparison::kSameStateGapSeconds);

}  // namespace fake
