#include "report/ChartDescription.h"

#include <algorithm>
#include <limits>

#include "chart/CostLine.h"
#include "core/SlovakNumber.h"
#include "core/UnitText.h"
#include "report/ChartKinds.h"
#include "report/ChartLesson.h"
#include "report/ChartSlope.h"
#include "report/FigureWords.h"
#include "report/TimeLabels.h"

namespace report {
namespace {

// How a time is written to three significant digits in its own unit.
struct TimeWriting {
    TimeUnit unit;
    int decimals = 0;
};

TimeWriting WritingOf(double nanoseconds) {
    const TimeUnit unit = TimeUnitFor(nanoseconds);
    return {unit, DecimalsFor(nanoseconds / unit.nanoseconds, 3)};
}

// "45,3 ns", "1,52 µs".
std::string TimeFigure(double nanoseconds) {
    const TimeWriting writing = WritingOf(nanoseconds);
    return TimeText(nanoseconds, writing.unit, writing.decimals);
}

// "\n95 % interval 1,50 – 1,53 µs": in the median's unit and places, so that the three figures
// compare.
std::string TimeIntervalLine(const stats::MeasuredPoint& point) {
    const TimeWriting writing = WritingOf(point.value);
    std::string line = "\n";
    line += ConfidenceText() + " interval ";
    line += core::SlovakNumber(point.interval.low / writing.unit.nanoseconds, writing.decimals);
    line += " \u2013 " + TimeText(point.interval.high, writing.unit, writing.decimals);
    return line;
}

// What a chart of each quantity says, and how it writes its figures.
struct QuantityWords {
    const char* shows;        // what it charts against n
    const char* oneFigure;    // before the figure at every point
    const char* figureRange;  // before the smallest and the largest figure
    std::string (*figure)(double value);
    std::string (*intervalLine)(const stats::MeasuredPoint& point);  // empty for exact figures
};

constexpr QuantityWords kTimeWords{.shows = "Graf času jedného opakovania podľa n",
                                   .oneFigure = "medián ",
                                   .figureRange = "mediány od ",
                                   .figure = TimeFigure,
                                   .intervalLine = TimeIntervalLine};

constexpr QuantityWords kStackWords{
    .shows = "Graf zásobníka, ktorý zaberie volanie metódy, podľa n",
    .oneFigure = "zásobník ",
    .figureRange = "od ",
    .figure = [](double bytes) { return core::BytesText(bytes); },
    .intervalLine = [](const stats::MeasuredPoint&) { return std::string(); }};

const QuantityWords& WordsOf(chart::ChartQuantity quantity) {
    return *chart::ForQuantity(quantity, &kTimeWords, &kStackWords);
}

}  // namespace

std::vector<stats::MeasuredPoint> PointsOf(std::span<const comparison::KindPoint> points,
                                           comparison::StepKind kind) {
    std::vector<stats::MeasuredPoint> ofKind;
    for (const comparison::KindPoint& point : points) {
        if (point.kind == kind) ofKind.push_back(point.point);
    }
    std::ranges::stable_sort(ofKind, {}, &stats::MeasuredPoint::n);
    return ofKind;
}

std::optional<ChartReach> ReachOf(chart::ChartQuantity quantity,
                                  std::span<const comparison::KindPoint> points, int plannedN) {
    std::size_t measured = std::numeric_limits<std::size_t>::max();
    for (const comparison::StepKind kind : ChartedKinds(quantity)) {
        measured = std::min(measured, PointsOf(points, kind).size());
    }
    if (measured >= static_cast<std::size_t>(plannedN)) return std::nullopt;
    return ChartReach{static_cast<int>(measured), plannedN};
}

std::string ChartDescription(chart::ChartQuantity quantity,
                             std::span<const comparison::KindPoint> points,
                             const std::optional<ChartReach>& incomplete) {
    const QuantityWords& words = WordsOf(quantity);
    std::int32_t smallestN = std::numeric_limits<std::int32_t>::max();
    std::int32_t largestN = std::numeric_limits<std::int32_t>::min();
    double smallest = std::numeric_limits<double>::infinity();
    double largest = -std::numeric_limits<double>::infinity();
    std::string slopes;
    for (const comparison::StepKind kind : ChartedKinds(quantity)) {
        const std::vector<stats::MeasuredPoint> ofKind = PointsOf(points, kind);
        for (const stats::MeasuredPoint& point : ofKind) {
            smallestN = std::min(smallestN, point.n);
            largestN = std::max(largestN, point.n);
            smallest = std::min(smallest, point.value);
            largest = std::max(largest, point.value);
        }
        if (const auto fit = chart::FitCostLine(ofKind)) {
            if (!slopes.empty()) slopes += ", ";
            slopes += ChartKindName(quantity, kind) + " " + SlopeText(quantity, *fit);
        }
    }
    if (smallestN > largestN) return std::string(words.shows) + ". " + kNothingMeasured;
    const std::string range = smallestN == largestN ? "pri n = " + core::SlovakNumber(smallestN, 0)
                                                    : "od " + core::SlovakNumber(smallestN, 0) +
                                                          " do " + core::SlovakNumber(largestN, 0);
    const std::string figures = smallest == largest ? words.oneFigure + words.figure(smallest)
                                                    : words.figureRange + words.figure(smallest) +
                                                          " do " + words.figure(largest);
    std::string text = std::string(words.shows) + " " + range + "; " + figures + ".";
    if (incomplete) text += " Graf je " + IncompleteText(*incomplete) + ".";
    if (!slopes.empty()) {
        text += " Sklon priamky od n = " + core::SlovakNumber(chart::kFirstFittedN, 0) + ": " +
                slopes + ".";
    }
    const std::string lesson =
        ChartLesson(quantity, PointsOf(points, comparison::StepKind::Recursive),
                    PointsOf(points, comparison::StepKind::Iterative));
    return lesson.empty() ? text : text + " " + lesson;
}

std::string LegendText(chart::ChartQuantity quantity, comparison::StepKind kind,
                       std::span<const stats::MeasuredPoint> points) {
    const auto fit = chart::FitCostLine(points);
    if (!fit) return ChartKindName(quantity, kind);
    return ChartKindName(quantity, kind) + ": " + SlopeText(quantity, *fit);
}

std::string PointText(chart::ChartQuantity quantity, comparison::StepKind kind,
                      const stats::MeasuredPoint& point) {
    const QuantityWords& words = WordsOf(quantity);
    return ChartKindName(quantity, kind) + ", n = " + core::SlovakNumber(point.n, 0) + "\n" +
           words.oneFigure + words.figure(point.value) + words.intervalLine(point);
}

}  // namespace report
