#include "core/MannWhitney.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace core {
namespace {

struct Pooled {
    double value;
    bool inFirst;
};

}  // namespace

MannWhitneyResult MannWhitneyU(std::span<const double> first, std::span<const double> second) {
    std::vector<Pooled> pooled;
    pooled.reserve(first.size() + second.size());
    for (const double value : first) pooled.push_back({value, true});
    for (const double value : second) pooled.push_back({value, false});
    std::sort(pooled.begin(), pooled.end(),
              [](const Pooled& a, const Pooled& b) { return a.value < b.value; });

    // Each run of equal values shares the mean of the ranks it spans; each adds t^3 - t to the
    // tie correction.
    double firstRankSum = 0.0;
    double ties = 0.0;
    for (std::size_t start = 0; start < pooled.size();) {
        std::size_t end = start + 1;
        while (end < pooled.size() && pooled[end].value == pooled[start].value) ++end;
        const double sharedRank = static_cast<double>(start + 1 + end) / 2.0;
        for (std::size_t index = start; index < end; ++index) {
            if (pooled[index].inFirst) firstRankSum += sharedRank;
        }
        const double run = static_cast<double>(end - start);
        ties += run * run * run - run;
        start = end;
    }

    const double n1 = static_cast<double>(first.size());
    const double n2 = static_cast<double>(second.size());
    const double total = n1 + n2;
    MannWhitneyResult result;
    result.u = firstRankSum - n1 * (n1 + 1.0) / 2.0;
    if (first.empty() || second.empty()) return result;
    const double variance = n1 * n2 / 12.0 * ((total + 1.0) - ties / (total * (total - 1.0)));
    if (!(variance > 0.0)) return result;
    result.z = (result.u - n1 * n2 / 2.0) / std::sqrt(variance);
    result.p = std::erfc(std::fabs(result.z) / std::sqrt(2.0));
    return result;
}

}  // namespace core
