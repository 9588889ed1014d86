#include "testing/SimulatedMachine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

namespace fake {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

double Nanoseconds(std::chrono::nanoseconds span) { return static_cast<double>(span.count()); }

}  // namespace

const MachineEffects& MachineCase(std::string_view name) {
    const auto named = [name](const MachineEffects& machine) { return machine.name == name; };
    if (const auto found = std::ranges::find_if(kMachineCases, named);
        found != kMachineCases.end()) {
        return *found;
    }
    if (const auto found = std::ranges::find_if(kStateCases, named); found != kStateCases.end()) {
        return *found;
    }
    throw std::invalid_argument("no simulated machine called " + std::string(name));
}

double SimulatedMachine::AverageFactor(const ShiftSoFar& from, const ShiftSoFar& to) {
    const double span = to.nanoseconds - from.nanoseconds;
    return span > 0.0 ? std::exp((to.integral - from.integral) / span) : 1.0;
}

SimulatedMachine::SimulatedMachine(ManualClock& clock, const MachineEffects& effects,
                                   const comparison::PerKind<double>& nanosecondsPerRepetition,
                                   std::uint64_t seed)
    : clock_(clock),
      effects_(effects),
      nanosecondsPerRepetition_(nanosecondsPerRepetition),
      engine_(seed) {
    // Each series starts in its stationary state, so that the first samples are like the rest.
    for (double& noise : logNoise_.values) noise = effects_.noise * Normal();
    driftPhase_ = 2.0 * std::numbers::pi * Uniform();
    const double now = Nanoseconds(clock_.Now());
    slow_ = Uniform() < 0.5;
    const bool states = effects_.slowState != 1.0 || effects_.stateRatioSwing != 0.0;
    // Started somewhere inside a state, as a run that begins at a random moment would be.
    nextSwitch_ = states ? now + Uniform() * Uniform(Nanoseconds(effects_.stateShortest),
                                                     Nanoseconds(effects_.stateLongest))
                         : kNever;
    nextInterruption_ = now + WaitForNext(effects_.interruptionsPerSecond);
    const bool offsets = effects_.offsetDeviation != 0.0;
    offset_ = offsets ? effects_.offsetDeviation * Normal() : 0.0;
    nextOffset_ = offsets ? now + Uniform() * Uniform(Nanoseconds(effects_.offsetShortest),
                                                      Nanoseconds(effects_.offsetLongest))
                          : kNever;
}

std::chrono::nanoseconds SimulatedMachine::Time(comparison::StepKind kind, std::int32_t /*n*/,
                                                int repetitions) {
    const double autocorrelation = effects_.autocorrelation;
    double& logNoise = logNoise_[kind];
    logNoise = autocorrelation * logNoise +
               std::sqrt(1.0 - autocorrelation * autocorrelation) * effects_.noise * Normal();
    double work = repetitions * nanosecondsPerRepetition_[kind] * std::exp(logNoise);
    const bool shifted =
        kind == comparison::StepKind::Recursive || kind == comparison::StepKind::BareRecursion;
    if (Uniform() < effects_.outlierShare) {
        work *= Uniform(effects_.outlierLeast, effects_.outlierMost);
    }

    // The work goes at the machine's speed of the moment, piece by piece between the events
    // that change it (the drift, slow beside a sample, is read at each piece's start); an
    // interruption stops it for its whole length.
    const double start = Nanoseconds(clock_.Now());
    double now = start;
    for (;;) {
        SwitchStatesUntil(now);
        RedrawOffsetUntil(now);
        if (nextInterruption_ <= now) {
            const double end = now + Uniform(Nanoseconds(effects_.interruptionShortest),
                                             Nanoseconds(effects_.interruptionLongest));
            shiftSoFar_.integral += LogShift() * (end - now);
            shiftSoFar_.nanoseconds += end - now;
            now = end;
            nextInterruption_ += WaitForNext(effects_.interruptionsPerSecond);
            continue;
        }
        const double slowness = Slowness(now) * (shifted ? std::exp(LogShift()) : 1.0);
        const double nextEvent = std::min({nextSwitch_, nextInterruption_, nextOffset_});
        const double end = std::min(now + work * slowness, nextEvent);
        shiftSoFar_.integral += LogShift() * (end - now);
        shiftSoFar_.nanoseconds += end - now;
        if (end < nextEvent) {
            now = end;
            break;
        }
        work -= (end - now) / slowness;
        now = end;
    }
    const std::chrono::nanoseconds duration(std::llround(now - start));
    clock_.Advance(duration);
    return duration;
}

// In [0, 1), from the top 53 bits of a draw.
double SimulatedMachine::Uniform() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

double SimulatedMachine::Uniform(double least, double most) {
    return least + (most - least) * Uniform();
}

// Box-Muller's cosine half: std::normal_distribution differs between standard libraries.
double SimulatedMachine::Normal() {
    const double radius = std::sqrt(-2.0 * std::log(1.0 - Uniform()));
    return radius * std::cos(2.0 * std::numbers::pi * Uniform());
}

// Nanoseconds to the next event of a Poisson process; never for a rate of 0.
double SimulatedMachine::WaitForNext(double perSecond) {
    if (perSecond <= 0.0) return kNever;
    return -std::log(1.0 - Uniform()) / perSecond * 1e9;
}

double SimulatedMachine::Slowness(double t) const {
    const double drift =
        1.0 +
        effects_.driftAmplitude *
            std::sin(2.0 * std::numbers::pi * t / Nanoseconds(effects_.driftPeriod) + driftPhase_);
    return drift * (slow_ ? effects_.slowState : 1.0);
}

double SimulatedMachine::LogShift() const {
    return (slow_ ? effects_.stateRatioSwing : -effects_.stateRatioSwing) + offset_;
}

void SimulatedMachine::RedrawOffsetUntil(double t) {
    while (nextOffset_ <= t) {
        offset_ = effects_.offsetDeviation * Normal();
        nextOffset_ +=
            Uniform(Nanoseconds(effects_.offsetShortest), Nanoseconds(effects_.offsetLongest));
    }
}

void SimulatedMachine::SwitchStatesUntil(double t) {
    while (nextSwitch_ <= t) {
        slow_ = !slow_;
        nextSwitch_ +=
            Uniform(Nanoseconds(effects_.stateShortest), Nanoseconds(effects_.stateLongest));
    }
}

}  // namespace fake
