#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>

#include "comparison/StepKind.h"
#include "comparison/StepTimer.h"
#include "stats/SplitMix64.h"
#include "testing/ManualClock.h"

namespace fake {

// What a simulated machine does to the samples it times, besides their true cost. Each effect
// is off at its default. The kinds' own noise multiplies a sample; the machine's speed, its
// states and its interruptions act in the machine's time, so that they fall on whichever kind
// is running then, as they do on a real machine.
struct MachineEffects {
    std::string_view name;
    // Standard deviation of a sample's log time, each kind on its own.
    double noise = 0.0;
    // Each kind's log noise follows its own AR(1) series with this coefficient, one step a
    // sample of that kind; 0 is independent noise.
    double autocorrelation = 0.0;
    // This share of samples is slowed by a factor drawn uniformly from the range.
    double outlierShare = 0.0;
    double outlierLeast = 1.5;
    double outlierMost = 3.0;
    // Interruptions by other work, arriving at this rate in the machine's time (Poisson), each
    // lasting a uniform time in the range; they lengthen the sample running when they fall.
    double interruptionsPerSecond = 0.0;
    std::chrono::nanoseconds interruptionShortest = std::chrono::milliseconds(1);
    std::chrono::nanoseconds interruptionLongest = std::chrono::milliseconds(5);
    // A slowness shared by every kind, 1 + driftAmplitude * sin(2 pi t / driftPeriod + phase),
    // the phase drawn per machine.
    double driftAmplitude = 0.0;
    std::chrono::nanoseconds driftPeriod = std::chrono::seconds(2);
    // A slow state, this many times slower, taking turns with the normal one; each state lasts
    // a uniform time in the range. 1 is no slow state.
    double slowState = 1.0;
    std::chrono::nanoseconds stateShortest = std::chrono::milliseconds(500);
    std::chrono::nanoseconds stateLongest = std::chrono::seconds(2);
    // The methods' ratio itself depends on the state, as on a real processor: the recursive
    // kinds' log time is shifted by +this in the slow state and by -this in the other, so
    // that the time-weighted ratio is the true one. 0 is a ratio the states leave alone.
    double stateRatioSwing = 0.0;
    // A shift of the recursive kinds' log time that persists longer than a run, drawn from a
    // normal distribution with this deviation and drawn anew after a uniform time in the range.
    double offsetDeviation = 0.0;
    std::chrono::nanoseconds offsetShortest = std::chrono::seconds(10);
    std::chrono::nanoseconds offsetLongest = std::chrono::seconds(30);
};

// Machines as busy as a comparison may meet: each effect alone on a little noise of its own
// (with none at all a ratio would never vary), and all of them at once.
inline constexpr std::array kMachineCases{
    MachineEffects{.name = "quiet", .noise = 0.01},
    MachineEffects{.name = "noisy", .noise = 0.05, .outlierShare = 0.02},
    MachineEffects{.name = "autocorrelated", .noise = 0.03, .autocorrelation = 0.4},
    MachineEffects{.name = "interrupted", .noise = 0.01, .interruptionsPerSecond = 3.0},
    MachineEffects{.name = "drifting", .noise = 0.01, .driftAmplitude = 0.1},
    MachineEffects{.name = "two_speeds", .noise = 0.01, .slowState = 1.5},
    // Another program busy on the same core: the scheduler takes it away for a time slice
    // again and again, nearly half of the time.
    MachineEffects{.name = "contended",
                   .noise = 0.01,
                   .interruptionsPerSecond = 60.0,
                   .interruptionShortest = std::chrono::milliseconds(3),
                   .interruptionLongest = std::chrono::milliseconds(12)},
    MachineEffects{.name = "everything",
                   .noise = 0.03,
                   .autocorrelation = 0.4,
                   .outlierShare = 0.02,
                   .interruptionsPerSecond = 3.0,
                   .driftAmplitude = 0.1,
                   .slowState = 1.5},
};

// A processor whose states change the methods' ratio, not only the speed: 1,91 in one state and
// 1,85 in the other about a true 1,88 (a swing of 1,6 % either way, as measured on a real
// quiet machine), each state lasting from half a second to a minute; then a shift of the ratio
// that persists over several runs (1 %), and both at once.
inline constexpr double kStateRatioSwing = 0.016;

inline constexpr std::array kStateCases{
    MachineEffects{.name = "ratio_states_0.5-2s",
                   .noise = 0.01,
                   .slowState = 1.2,
                   .stateRatioSwing = kStateRatioSwing},
    MachineEffects{.name = "ratio_states_2-8s",
                   .noise = 0.01,
                   .slowState = 1.2,
                   .stateShortest = std::chrono::seconds(2),
                   .stateLongest = std::chrono::seconds(8),
                   .stateRatioSwing = kStateRatioSwing},
    MachineEffects{.name = "ratio_states_10-60s",
                   .noise = 0.01,
                   .slowState = 1.2,
                   .stateShortest = std::chrono::seconds(10),
                   .stateLongest = std::chrono::seconds(60),
                   .stateRatioSwing = kStateRatioSwing},
    MachineEffects{.name = "persistent_offset", .noise = 0.01, .offsetDeviation = 0.01},
    MachineEffects{.name = "states_and_offset",
                   .noise = 0.01,
                   .slowState = 1.2,
                   .stateShortest = std::chrono::seconds(2),
                   .stateLongest = std::chrono::seconds(8),
                   .stateRatioSwing = kStateRatioSwing,
                   .offsetDeviation = 0.01},
};

// The case of that name from kMachineCases or kStateCases; throws for an unknown name.
const MachineEffects& MachineCase(std::string_view name);

// Steps whose samples cost their kind's true time per repetition, disturbed by the machine's
// effects, and take no real time: each moves the clock on by what it lasted. The same seed
// gives the same samples on every platform: its draws are SplitMix64's, its normal ones its own
// Box-Muller.
class SimulatedMachine final : public comparison::StepTimer {
public:
    SimulatedMachine(ManualClock& clock, const MachineEffects& effects,
                     const comparison::PerKind<double>& nanosecondsPerRepetition,
                     std::uint64_t seed);

    std::chrono::nanoseconds Time(comparison::StepKind kind, std::int32_t n,
                                  int repetitions) override;

    // The shift of the recursive kinds' log time, integrated over the machine's time spent in
    // samples so far, and that time: the difference of two readings over their time is the
    // log of the factor by which the true ratio was shifted on average over that span.
    struct ShiftSoFar {
        double integral = 0.0;     // log shift x nanoseconds
        double nanoseconds = 0.0;  // in samples
    };
    ShiftSoFar Shift() const { return shiftSoFar_; }

    // The time-weighted factor on the true ratio between two readings of Shift().
    static double AverageFactor(const ShiftSoFar& from, const ShiftSoFar& to);

private:
    // The recursive kinds' log shift now: the state's and the persistent offset's.
    double LogShift() const;
    // Brings the persistent offset up to time t.
    void RedrawOffsetUntil(double t);

    double Uniform();
    double Uniform(double least, double most);
    double Normal();
    double WaitForNext(double perSecond);
    // How many times slower than the truth the machine runs at time t (nanoseconds).
    double Slowness(double t) const;
    // Brings the speed states up to time t.
    void SwitchStatesUntil(double t);

    ManualClock& clock_;
    MachineEffects effects_;
    comparison::PerKind<double> nanosecondsPerRepetition_;
    stats::SplitMix64 engine_;
    comparison::PerKind<double> logNoise_;
    double driftPhase_;
    bool slow_;
    double nextSwitch_;
    double nextInterruption_;
    double offset_ = 0.0;
    double nextOffset_;
    ShiftSoFar shiftSoFar_;
};

}  // namespace fake
