#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "comparison/RunHistory.h"
#include "stats/StudentT.h"

// Runs as the list of runs keeps them, made up for the tests of pooling them and of saying so.
namespace fake {

// A run of 3 s whose log ratio is log(ratio) with the given standard error, over ten batches,
// starting at `startSeconds`.
inline comparison::RunRecord RunAt(std::int32_t n, double ratio, double standardError,
                                   bool stopped = false, double startSeconds = 0.0) {
    const double value = std::log(ratio);
    const double halfWidth = stats::StudentTQuantile(0.975, 9) * standardError;
    return {.n = n,
            .timeOfDay = "10:00:00",
            .rounds = 60,
            .stopped = stopped,
            .logRatio = {.estimate = {value, {value - halfWidth, value + halfWidth}},
                         .standardError = standardError,
                         .batchSpread = standardError * std::sqrt(10.0),
                         .degreesOfFreedom = 9},
            .startSeconds = startSeconds,
            .seconds = 3.0};
}

// The same run at another time, which other programs took this share of the machine in.
inline comparison::RunRecord At(comparison::RunRecord run, double startSeconds,
                                double otherWork = 0.01) {
    run.startSeconds = startSeconds;
    run.otherWork = otherWork;
    return run;
}

// The same run measured thoroughly, for a minute.
inline comparison::RunRecord Thorough(comparison::RunRecord run) {
    run.seconds = 60.0;
    run.thorough = true;
    return run;
}

// Runs ten minutes apart, each a group of its own.
inline std::vector<comparison::RunRecord> Apart(std::vector<comparison::RunRecord> runs) {
    for (std::size_t place = 0; place < runs.size(); ++place) {
        runs[place] = At(runs[place], 600.0 * static_cast<double>(place));
    }
    return runs;
}

inline comparison::RunRecord WithoutRatio(std::int32_t n) {
    comparison::RunRecord run = RunAt(n, 1.0, 0.01, true);
    run.logRatio = stats::BatchMeans({});  // too few rounds
    return run;
}

}  // namespace fake
