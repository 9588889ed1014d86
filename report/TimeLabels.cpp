/*
 * Picks a unit and a number of places for times given in nanoseconds, then writes them. Single
 * times, ticks and slopes all end in the three-argument TimeText; they differ in how the unit and
 * the places are chosen beforehand.
 */
#include "report/TimeLabels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "chart/DecimalSlack.h"
#include "core/SlovakNumber.h"
#include "core/UnitText.h"
#include "report/Terms.h"

namespace report {
namespace {

// Must stay in ascending order, as TimeUnitFor keeps the last unit that fits.
constexpr std::array<TimeUnit, 3> kUnits = {TimeUnit{"ns", 1}, TimeUnit{"\u00B5s", 1e3},
                                            TimeUnit{"ms", 1e6}};

// SlovakNumber's most places.
constexpr int kMostDecimals = 9;

}  // namespace

TimeUnit TimeUnitFor(double nanoseconds) {
    TimeUnit chosen = kUnits.front();
    for (const TimeUnit& unit : kUnits) {
        if (std::fabs(nanoseconds) >= unit.nanoseconds) chosen = unit;
    }
    return chosen;
}

std::string TimeText(double nanoseconds, TimeUnit unit, int decimals) {
    return core::WithUnit(core::SlovakNumber(nanoseconds / unit.nanoseconds, decimals),
                          unit.symbol);
}

TimeUnit TimeUnitToOnePlace(double nanoseconds) {
    // The unit of the figure as it reads to one place: 999,96 ns reads 1 000,0 ns, so 1,0 µs.
    const TimeUnit unit = TimeUnitFor(nanoseconds);
    // Rounds in the first unit, then chooses again: 999960 ns is 999,96 µs, rounds to 1000 µs and
    // so becomes 1,0 ms.
    return TimeUnitFor(std::round(nanoseconds / unit.nanoseconds * 10.0) / 10.0 * unit.nanoseconds);
}

std::string TimeText(double nanoseconds) {
    return TimeText(nanoseconds, TimeUnitToOnePlace(nanoseconds), 1);
}

int DecimalsFor(double value, int significant) {
    if (value == 0 || !std::isfinite(value)) return 0;
    // The power of ten of the first digit: -2 for 0.05, which for one significant digit gives two
    // places. The slack is added before the floor, where a logarithm a hair under a whole number
    // would otherwise cost one place too many.
    const int leading =
        static_cast<int>(std::floor(std::log10(std::fabs(value)) + chart::kDecimalSlack));
    return std::clamp(significant - 1 - leading, 0, kMostDecimals);
}

std::vector<std::string> TimeTickLabels(std::span<const double> ticks, bool logarithmic) {
    std::vector<std::string> labels;
    if (ticks.empty()) return labels;
    if (logarithmic) {
        for (const double tick : ticks) {
            const TimeUnit unit = TimeUnitFor(tick);
            labels.push_back(TimeText(tick, unit, DecimalsFor(tick / unit.nanoseconds, 1)));
        }
        return labels;
    }
    // Looks at the two ends only, so the ticks must be in order.
    const double largest = std::max(std::fabs(ticks.front()), std::fabs(ticks.back()));
    const TimeUnit unit = TimeUnitFor(largest);
    // The first gap stands for all, so even spacing is assumed; a lone tick serves as its own
    // step. Ticks of 0, 500 and 1000 ns take µs, and the step of 0.5 asks for one place.
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : largest;
    const int decimals = DecimalsFor(step / unit.nanoseconds, 1);
    for (const double tick : ticks) {
        labels.push_back(TimeText(tick, unit, decimals));
    }
    return labels;
}

std::string PerOneMoreNText(double nanosecondsPerN) {
    const TimeUnit unit = TimeUnitFor(nanosecondsPerN);
    // A slope of 2 ns needs no decimals but is given one, 2,0; 0.04 ns gets two, 0,04.
    const double inUnit = nanosecondsPerN / unit.nanoseconds;
    // Past three places a slope is noise around nothing, and reads as 0,000.
    return TimeText(nanosecondsPerN, unit, std::clamp(DecimalsFor(inUnit, 1), 1, 3)) + ' ' +
           std::string(kPerOneMoreN);
}

}  // namespace report
