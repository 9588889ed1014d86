#include "core/Bootstrap.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <random>
#include <vector>

#include "core/Median.h"
#include "core/UniformIndex.h"

namespace core {
namespace {

using Statistic = double (*)(double first, double second);

double Ratio(double numerator, double denominator) { return numerator / denominator; }
double Difference(double minuend, double subtrahend) { return minuend - subtrahend; }

// The median of a resample of values, drawn into room (as large as values).
double ResampledMedian(std::span<const double> values, std::vector<double>& room,
                       std::mt19937_64& engine) {
    for (double& drawn : room) {
        drawn = values[UniformIndex(engine, values.size())];
    }
    return MedianInPlace(room);
}

Estimate BootstrapMedians(std::span<const double> first, std::span<const double> second,
                          const BootstrapSettings& settings, Statistic statistic) {
    const double value = statistic(Median(first), Median(second));
    if (first.empty() || second.empty() || settings.resamples < 1) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        return {value, {none, none}};
    }
    std::mt19937_64 engine(settings.seed);
    std::vector<double> firstRoom(first.size());
    std::vector<double> secondRoom(second.size());
    std::vector<double> statistics(static_cast<std::size_t>(settings.resamples));
    for (double& resampled : statistics) {
        const double firstMedian = ResampledMedian(first, firstRoom, engine);
        resampled = statistic(firstMedian, ResampledMedian(second, secondRoom, engine));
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
