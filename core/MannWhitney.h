#pragma once

#include <span>

namespace core {

struct MannWhitneyResult {
    double u = 0.0;  // of the first group: its pairs with a larger value, ties counting half
    double z = 0.0;  // (u - n1 n2 / 2) / its standard deviation under no difference
    double p = 1.0;  // two-sided
};

// The two-sided Mann-Whitney U test by the normal approximation with the tie correction of
// the variance and no continuity correction: U from the groups' average ranks, p = erfc(|z| /
// sqrt 2). With an empty group, or every value equal, nothing tells the groups apart: z = 0,
// p = 1.
MannWhitneyResult MannWhitneyU(std::span<const double> first, std::span<const double> second);

}  // namespace core
