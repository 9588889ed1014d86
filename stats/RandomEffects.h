#pragma once

#include <span>

#include "stats/Interval.h"

namespace stats {

// Estimates of one quantity from studies that each measured it as it was then, so that they
// differ by more than their own errors: a random-effects pooling (DerSimonian and Laird's
// moment estimate of the variance between the studies, 1986) with the Hartung-Knapp-Sidik-
// Jonkman interval on k - 1 degrees of freedom, its scale factor held at 1 or more (Röver,
// Knapp and Friede 2015), so that the interval widens with the spread between the studies and
// never claims more than their own variances allow. At least two estimates, each with its
// variance.
Estimate RandomEffectsPool(std::span<const double> values, std::span<const double> variances);

}  // namespace stats
