#pragma once

// The ratio of the methods' steps that a simulated machine is given as the truth, with the
// name it has in a benchmark's name.
struct SimulatedTruth {
    const char* name;
    double stepRatio;
};
