#include "report/FigureWords.h"

#include <cmath>

#include "core/CountText.h"
#include "core/SlovakNumber.h"
#include "core/UnitText.h"
#include "report/Terms.h"
#include "stats/Confidence.h"

namespace report {
namespace {

std::string PercentToPlaces(double share, int decimals) {
    return core::WithUnit(core::SlovakNumber(share * 100.0, decimals), "%");
}

int RatioDecimals(const stats::Interval& interval) {
    const auto showsAsOne = [](double value) {
        return value != 1.0 && std::round(value * 100.0) == 100.0;
    };
    return showsAsOne(interval.low) || showsAsOne(interval.high) ? 3 : 2;
}

// A count and its noun in the form Slovak gives it after that count.
std::string CountText(int count, const Term& noun) {
    return core::CountText(count, noun.nominative, noun.plural, noun.pluralGenitive);
}

}  // namespace

std::string NText(double n) {
    return std::string("n") + kNoBreak + "=" + kNoBreak + core::SlovakNumber(n, 0);
}

std::string ConfidenceText() { return PercentToPlaces(stats::kConfidenceLevel, 0); }

std::string TimesText(double ratio, const stats::Interval& interval) {
    return core::SlovakNumber(ratio, RatioDecimals(interval)) + "\u00D7";
}

std::string RatioText(const stats::Estimate& ratio) {
    const int decimals = RatioDecimals(ratio.interval);
    return core::SlovakNumber(ratio.value, decimals) + "\u00D7 (" + ConfidenceText() +
           " interval " + core::SlovakNumber(ratio.interval.low, decimals) + "\u2013" +
           core::SlovakNumber(ratio.interval.high, decimals) + "\u00D7)";
}

std::string SecondsText(double seconds, int decimals) {
    return core::WithUnit(core::SlovakNumber(seconds, decimals), "s");
}

std::string PercentText(double share) { return PercentToPlaces(share, share >= 0.1 ? 0 : 1); }

std::string WholePercentText(double share) { return PercentToPlaces(share, 0); }

std::string RoundsText(int rounds) { return CountText(rounds, kRound); }

std::string RunsText(int runs) { return CountText(runs, kRun); }

std::string RangeText(const stats::Interval& range) {
    const int decimals = RatioDecimals(range);
    return "od " + core::SlovakNumber(range.low, decimals) + " do " +
           core::SlovakNumber(range.high, decimals) + "\u00D7";
}

}  // namespace report
