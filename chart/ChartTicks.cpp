/*
 * Picks round tick values that enclose a range, in equal steps or by decades. Each tick is built
 * from a whole mantissa and a decimal exponent instead of by adding up steps, so rounding errors
 * do not pile up along the axis. The slack in the comparisons and roundings keeps a bound that is
 * itself a round value from gaining a needless tick beyond it.
 */
#include "chart/ChartTicks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "chart/DecimalSlack.h"
#include "core/PowerOfTen.h"

namespace chart {
namespace {

constexpr double kSlack = kDecimalSlack;

// mantissa * 10^exponent, correctly rounded for the small whole mantissas used here: a
// division by an exact power of ten, so that 3 * 0.1 comes out as the double nearest 0.3.
double Scaled(double mantissa, int exponent) {
    const auto power = static_cast<double>(core::PowerOfTen(std::abs(exponent)));
    return exponent < 0 ? mantissa / power : mantissa * power;
}

int DecadeBelow(double value) { return static_cast<int>(std::floor(std::log10(value) + kSlack)); }
int DecadeAbove(double value) { return static_cast<int>(std::ceil(std::log10(value) - kSlack)); }

constexpr std::array<int, 3> kRoundMantissas = {1, 2, 5};

}  // namespace

std::vector<double> LinearTicks(double low, double high, int mostIntervals, double smallestStep) {
    if (high == low) {
        high = low == 0 ? 1 : low + std::fabs(low);
    }
    const double rawStep = std::max((high - low) / std::max(mostIntervals, 1), smallestStep);
    int exponent = DecadeBelow(rawStep);
    // 10 stands for no candidate reaching rawStep and turns into 1 of the next decade: a rawStep
    // of 3 gives a step of 5, one of 7 a step of 10.
    int mantissa = 10;
    for (const int candidate : kRoundMantissas) {
        if (Scaled(candidate, exponent) >= rawStep * (1 - kSlack)) {
            mantissa = candidate;
            break;
        }
    }
    if (mantissa == 10) {
        mantissa = 1;
        ++exponent;
    }
    const double step = Scaled(mantissa, exponent);
    const auto first = static_cast<long long>(std::floor(low / step + kSlack));
    // Rounded outward, so that the ticks enclose the range: 0 to 13 with a step of 5 gives 0, 5,
    // 10 and 15.
    const auto last = static_cast<long long>(std::ceil(high / step - kSlack));
    std::vector<double> ticks;
    for (long long index = first; index <= last; ++index) {
        ticks.push_back(Scaled(static_cast<double>(index * mantissa), exponent));
    }
    return ticks;
}

std::vector<double> LogarithmicTicks(double low, double high, int mostIntervals) {
    const int lowDecade = DecadeBelow(low);
    const int highDecade = DecadeAbove(high);
    const int decades = highDecade - lowDecade;
    mostIntervals = std::max(mostIntervals, 1);
    if (decades * static_cast<int>(kRoundMantissas.size()) <= mostIntervals) {
        std::vector<double> candidates;
        for (int decade = lowDecade; decade <= highDecade; ++decade) {
            for (const int mantissa : kRoundMantissas) {
                candidates.push_back(Scaled(mantissa, decade));
            }
        }
        // From the last candidate at or below low to the first at or above high.
        auto first =
            std::prev(std::upper_bound(candidates.begin(), candidates.end(), low * (1 + kSlack)));
        auto last = std::lower_bound(candidates.begin(), candidates.end(), high * (1 - kSlack));
        // With low and high both 20 the two meet at one candidate; taking the next as well keeps
        // the promise of two ticks.
        if (last == first) ++last;
        return {first, std::next(last)};
    }
    // Rounded up: 7 decades in at most 3 intervals give a stride of 3, so from decade 0 the ticks
    // stand at 0, 3, 6 and 9, the last beyond the high end.
    const int stride = (decades + mostIntervals - 1) / mostIntervals;
    std::vector<double> ticks;
    for (int decade = lowDecade;; decade += stride) {
        ticks.push_back(Scaled(1, decade));
        if (decade >= highDecade) break;
    }
    return ticks;
}

}  // namespace chart
