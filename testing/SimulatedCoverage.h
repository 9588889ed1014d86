#pragma once

#include <cstdint>

#include "comparison/ComparisonSampler.h"
#include "testing/SimulatedMachine.h"

namespace fake {

// The bare recursion's true time over the bare loop's, on every simulated machine.
inline constexpr double kTrueBareRatio = 4.0;

// Each kind's true nanoseconds per repetition, about as the program's steps at a small n
// relate: the iterative step 10 ns, the looked-up step a little less, the bare loop a fraction of
// the bare recursion; the recursive step `stepRatio` times the iterative one.
comparison::PerKind<double> TrueNanoseconds(double stepRatio);

// What many comparisons on one simulated machine said, against the truth they measured.
struct CoverageTally {
    int runs = 0;
    // The step ratio's interval held the machine's true ratio, about which its states swing.
    int stepRatioCovered = 0;
    // It held the ratio the machine had during the run itself, its states time-weighted.
    int ownRunCovered = 0;
    int bareRatioCovered = 0;  // the same as stepRatioCovered for the bare methods' ratio
    int iterativeFaster = 0;   // core::Decide on the step ratio
    int recursiveFaster = 0;
    int zeroWidth = 0;                     // intervals of no width
    double medianRelativeHalfWidth = 0.0;  // of the step ratio's interval, over its value
    double meanSeconds = 0.0;              // sampling time of a comparison, on the machine's clock

    double Share(int count) const { return static_cast<double>(count) / runs; }
};

// Runs `runs` whole comparisons with these sampler settings and the program's summary, on
// machines with these effects whose recursive step takes `trueStepRatio` times the iterative
// one's. Run by run both the sampler's seed and the machine's are new, drawn from `seed`.
CoverageTally SimulateComparisons(const MachineEffects& effects, double trueStepRatio, int runs,
                                  std::uint64_t seed,
                                  const comparison::SamplerSettings& settings = {});

}  // namespace fake
