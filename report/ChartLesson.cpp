#include "report/ChartLesson.h"

#include <algorithm>
#include <optional>

#include "chart/CostLine.h"
#include "core/SlovakNumber.h"
#include "report/ChartSlope.h"
#include "report/FigureWords.h"
#include "report/Terms.h"

namespace report {
namespace {

enum class Trend { Rises, Flat, Falls };

Trend TrendOf(const stats::LineFit& fit) {
    if (chart::IsFlat(fit)) return Trend::Flat;
    return fit.slope.low > 0 ? Trend::Rises : Trend::Falls;
}

// How a sentence names each method's figure, as its subject, after "aj" and after a comma.
struct Subjects {
    std::string recursion;       // "Čas kroku s rekurziou"
    std::string loopAfterAnd;    // "s cyklom": "Čas kroku s rekurziou aj s cyklom"
    std::string loop;            // "s cyklom": "…, s cyklom nerastie"
    std::string recursionShort;  // "s rekurziou": "…, s rekurziou asi 2-krát strmšie"
    std::string neither;         // "Ani čas kroku s rekurziou, ani s cyklom"
};

Subjects SubjectsOf(chart::ChartQuantity quantity) {
    const std::string withRecursion = "s " + std::string(kRecursion.instrumental);
    const std::string withLoop = "s " + std::string(kLoop.instrumental);
    switch (quantity) {
        case chart::ChartQuantity::Time: {
            const std::string ofStep = std::string(kStep.genitive) + " " + withRecursion;
            return {.recursion = "Čas " + ofStep,
                    .loopAfterAnd = withLoop,
                    .loop = withLoop,
                    .recursionShort = withRecursion,
                    .neither = "Ani čas " + ofStep + ", ani " + withLoop};
        }
        case chart::ChartQuantity::Stack:
            break;
    }
    const std::string ofRecursion(kRecursion.genitive);
    const std::string ofLoop(kLoop.genitive);
    return {.recursion = "Zásobník " + ofRecursion,
            .loopAfterAnd = ofLoop,
            .loop = "zásobník " + ofLoop,
            .recursionShort = "zásobník " + ofRecursion,
            .neither = "Ani zásobník " + ofRecursion + ", ani " + ofLoop};
}

std::string Verb(Trend trend) {
    switch (trend) {
        case Trend::Rises:
            return "rastie s n";
        case Trend::Flat:
            return std::string("s n ") + kFlat;
        case Trend::Falls:
            break;
    }
    return "s n klesá";
}

std::string ShortVerb(Trend trend) {
    switch (trend) {
        case Trend::Rises:
            return "rastie";
        case Trend::Flat:
            return kFlat;
        case Trend::Falls:
            break;
    }
    return "klesá";
}

// "asi 2,2-krát strmšie (podľa intervalov sklonov 1,9- až 2,6-krát)": the steeper slope over the
// other, and the least and the most the two intervals allow. Both slopes rise.
std::string TimesSteeper(const stats::LineFit& steeper, const stats::LineFit& other) {
    const auto times = [](double ratio) { return core::SlovakNumber(ratio, 1); };
    return "asi " + times(steeper.line.slope / other.line.slope) +
           "-krát strmšie (podľa intervalov sklonov " +
           times(steeper.slope.low / other.slope.high) + "- až " +
           times(steeper.slope.high / other.slope.low) + "-krát)";
}

// Where both rise: which one more steeply, where their intervals lie apart.
std::string Steepness(const Subjects& subjects, const stats::LineFit& recursion,
                      const stats::LineFit& loop) {
    if (recursion.slope.low > loop.slope.high) {
        return ", " + subjects.recursionShort + " " + TimesSteeper(recursion, loop);
    }
    if (loop.slope.low > recursion.slope.high) {
        return ", " + subjects.loop + " " + TimesSteeper(loop, recursion);
    }
    return "; ktorý strmšie, sa z tohto merania nedá povedať: intervaly sklonov sa prekrývajú";
}

int FittedPoints(std::span<const stats::MeasuredPoint> points) {
    return static_cast<int>(std::ranges::count_if(
        points, [](const stats::MeasuredPoint& point) { return point.n >= chart::kFirstFittedN; }));
}

}  // namespace

std::string ChartLesson(chart::ChartQuantity quantity,
                        std::span<const stats::MeasuredPoint> recursion,
                        std::span<const stats::MeasuredPoint> loop) {
    if (recursion.empty() && loop.empty()) return {};
    const std::optional<stats::LineFit> recursionFit = chart::FitCostLine(recursion);
    const std::optional<stats::LineFit> loopFit = chart::FitCostLine(loop);
    if (!recursionFit || !loopFit) {
        return "Sklon priamky sa dá určiť až z " +
               core::SlovakNumber(chart::kLeastFittedPoints, 0) + " hodnôt n od " +
               NText(chart::kFirstFittedN) + "; graf ich zatiaľ má " +
               core::SlovakNumber(std::min(FittedPoints(recursion), FittedPoints(loop)), 0) + ".";
    }
    const Subjects subjects = SubjectsOf(quantity);
    const Trend recursionTrend = TrendOf(*recursionFit);
    const Trend loopTrend = TrendOf(*loopFit);
    if (recursionTrend != loopTrend) {
        return subjects.recursion + " " + Verb(recursionTrend) + ", " + subjects.loop + " " +
               ShortVerb(loopTrend) + ".";
    }
    switch (recursionTrend) {
        case Trend::Rises:
            return subjects.recursion + " aj " + subjects.loopAfterAnd + " " + Verb(Trend::Rises) +
                   Steepness(subjects, *recursionFit, *loopFit) + ".";
        case Trend::Flat:
            return subjects.neither + " " + Verb(Trend::Flat) +
                   ": ani jeden sklon sa z tohto merania nedá odlíšiť od nuly.";
        case Trend::Falls:
            break;
    }
    return subjects.recursion + " aj " + subjects.loopAfterAnd + " " + Verb(Trend::Falls) + ".";
}

}  // namespace report
