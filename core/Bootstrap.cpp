#include "core/Bootstrap.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/Median.h"
#include "core/SplitMix64.h"
#include "core/UniformIndex.h"

namespace core {
namespace {

using Statistic = double (*)(double first, double second);

double Ratio(double numerator, double denominator) { return numerator / denominator; }
double Difference(double minuend, double subtrahend) { return minuend - subtrahend; }

// Medians of resamples of one group. A resample's values are the sorted values at the drawn
// indices, so counting how often each index is drawn sorts the resample at once: its median is
// where the counts reach the middle. This spares a selection over the resample's values, and
// the bootstrap takes tens of thousands of resamples while the sampler waits for it.
class ResampledMedians {
public:
    explicit ResampledMedians(std::span<const double> values)
        : sorted_(values.begin(), values.end()), draws_(values.size()) {
        std::sort(sorted_.begin(), sorted_.end());
    }

    double Next(SplitMix64& engine) {
        std::fill(draws_.begin(), draws_.end(), 0u);
        for (std::size_t draw = 0; draw < sorted_.size(); ++draw) {
            ++draws_[IndexBelow(engine, sorted_.size())];
        }
        // The 0-based places of the resample's two middle values (one for an odd count).
        const std::size_t lowerMiddle = (sorted_.size() - 1) / 2;
        const std::size_t upperMiddle = sorted_.size() / 2;
        std::size_t reached = 0;
        double lower = 0.0;
        for (std::size_t index = 0;; ++index) {
            const std::size_t before = reached;
            reached += draws_[index];
            if (before <= lowerMiddle && lowerMiddle < reached) lower = sorted_[index];
            if (upperMiddle < reached) {
                return upperMiddle == lowerMiddle ? lower : (lower + sorted_[index]) / 2.0;
            }
        }
    }

private:
    std::vector<double> sorted_;
    std::vector<std::uint32_t> draws_;
};

Estimate BootstrapMedians(std::span<const double> first, std::span<const double> second,
                          const BootstrapSettings& settings, Statistic statistic) {
    const double value = statistic(Median(first), Median(second));
    if (first.empty() || second.empty() || settings.resamples < 1) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        return {value, {none, none}};
    }
    SplitMix64 engine(settings.seed);
    ResampledMedians firstMedians(first);
    ResampledMedians secondMedians(second);
    std::vector<double> statistics(static_cast<std::size_t>(settings.resamples));
    for (double& resampled : statistics) {
        const double firstMedian = firstMedians.Next(engine);
        resampled = statistic(firstMedian, secondMedians.Next(engine));
    }
    std::sort(statistics.begin(), statistics.end());
    const std::size_t fromEitherEnd = statistics.size() / 40;  // 2.5 %
    return {value, {statistics[fromEitherEnd], statistics[statistics.size() - 1 - fromEitherEnd]}};
}

}  // namespace

Estimate BootstrapRatioOfMedians(std::span<const double> numerator,
                                 std::span<const double> denominator,
                                 const BootstrapSettings& settings) {
    return BootstrapMedians(numerator, denominator, settings, Ratio);
}

Estimate BootstrapDifferenceOfMedians(std::span<const double> minuend,
                                      std::span<const double> subtrahend,
                                      const BootstrapSettings& settings) {
    return BootstrapMedians(minuend, subtrahend, settings, Difference);
}

}  // namespace core
