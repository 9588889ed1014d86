/*
 * Puts together the texts a chart shows, from translated sentences and from figures written by the
 * core and report functions. The words for time and for stack each have a table of literals and
 * functions; WordsOf picks the table and the public functions read from it, so a new quantity
 * needs a table and a case there. The literals in the tables are only marked for translation and
 * are translated when Text is called on them. The figures and labels arrive as UTF-8 and pass
 * through FromUtf8.
 */
#include "ui/chart/ChartTexts.h"

#include <QCoreApplication>
#include <string>

#include "chart/CostLine.h"
#include "core/SlovakNumber.h"
#include "core/UnitText.h"
#include "platform/FromUtf8.h"
#include "report/ByteLabels.h"
#include "report/ChartDescription.h"
#include "report/ChartLesson.h"
#include "report/ChartSlope.h"
#include "report/FigureWords.h"
#include "report/StepKindName.h"
#include "report/TimeLabels.h"
#include "ui/chart/QuantityDrawing.h"

namespace {

// The chart's words, marked for translation as the windows' are, whole sentences with their
// figures as arguments.
QString Text(const char* source) { return QCoreApplication::translate("CostChart", source); }

QString NFigure(std::int32_t n) { return FromUtf8(core::SlovakNumber(n, 0)); }

QString BytesFigure(double bytes) { return FromUtf8(core::BytesText(bytes)); }

// The whole steps are timed; each method's own call takes the stack.
QString TimeKindName(comparison::StepKind kind) { return FromUtf8(report::StepKindName(kind)); }

QString StackKindName(comparison::StepKind kind) { return FromUtf8(report::MethodName(kind)); }

QString TimePointText(comparison::StepKind kind, const chart::ChartPoint& point) {
    // The interval in the median's unit and places, so that the three figures compare.
    const report::TimeUnit unit = report::TimeUnitFor(point.value);
    // The places are chosen once, from the median in its unit, and used for both ends of the
    // interval too.
    const int decimals = report::DecimalsFor(point.value / unit.nanoseconds, 3);
    // The arguments are given in a single arg() call, which fills all places in one pass, so a
    // percent sign inside one of them is not taken for a place. The interval's low end has no
    // unit, as the high end after it carries the same one.
    return Text("%1, n = %2\nmedián %3\n%4 interval %5 \u2013 %6")
        .arg(TimeKindName(kind), NFigure(point.n),
             FromUtf8(report::TimeText(point.value, unit, decimals)),
             FromUtf8(report::ConfidenceText()),
             FromUtf8(core::SlovakNumber(point.interval.low / unit.nanoseconds, decimals)),
             FromUtf8(report::TimeText(point.interval.high, unit, decimals)));
}

QString StackPointText(comparison::StepKind kind, const chart::ChartPoint& point) {
    return Text("%1, n = %2\nzásobník %3")
        .arg(StackKindName(kind), NFigure(point.n), BytesFigure(point.value));
}

// What a chart of each quantity says, and how it writes its figures.
struct QuantityWords {
    // The two literals are source texts, so they must go through Text before they are shown.
    const char* chartName;
    const char* axisTitle;
    // The functions are called without a check, so each table has to fill in all three.
    QString (*kindName)(comparison::StepKind kind);
    std::vector<std::string> (*tickLabels)(std::span<const double> ticks, bool logarithmic);
    QString (*pointText)(comparison::StepKind kind, const chart::ChartPoint& point);
};

// A constant of literals and function addresses: nothing is translated when it is set up, so a
// translator installed later still takes effect.
constexpr QuantityWords kTimeWords{
    .chartName = QT_TRANSLATE_NOOP("CostChart", "Graf času podľa n"),
    .axisTitle = QT_TRANSLATE_NOOP("CostChart", "čas jedného opakovania"),
    .kindName = TimeKindName,
    .tickLabels = report::TimeTickLabels,
    .pointText = TimePointText};

constexpr QuantityWords kStackWords{
    .chartName = QT_TRANSLATE_NOOP("CostChart", "Graf zásobníka podľa n"),
    .axisTitle = QT_TRANSLATE_NOOP("CostChart", "zásobník volania"),
    .kindName = StackKindName,
    .tickLabels = report::ByteTickLabels,
    .pointText = StackPointText};

// The tables are constants that last as long as the program, so the reference stays valid. Stack
// leaves the switch for the return at the end, which gives every path a result.
const QuantityWords& WordsOf(chart::ChartQuantity quantity) {
    switch (quantity) {
        case chart::ChartQuantity::Time:
            return kTimeWords;
        case chart::ChartQuantity::Stack:
            break;
    }
    return kStackWords;
}

}  // namespace

QString KindName(chart::ChartQuantity quantity, comparison::StepKind kind) {
    return WordsOf(quantity).kindName(kind);
}

QString ChartName(chart::ChartQuantity quantity) { return Text(WordsOf(quantity).chartName); }

QString ValueAxisTitle(chart::ChartQuantity quantity) { return Text(WordsOf(quantity).axisTitle); }

std::vector<QString> ValueTickLabels(chart::ChartQuantity quantity, std::span<const double> ticks,
                                     bool logarithmic) {
    std::vector<QString> labels;
    // The labels keep the order of the ticks. LayOutChart pairs the two by index, so there must be
    // one label for each tick.
    for (const std::string& label : WordsOf(quantity).tickLabels(ticks, logarithmic)) {
        labels.push_back(FromUtf8(label));
    }
    return labels;
}

QString LegendLabel(chart::ChartQuantity quantity, comparison::StepKind kind, SeriesPoints points) {
    // Fitted afresh from the points at each call, so the slope in the legend follows the points as
    // they are added.
    const auto fit = chart::FitCostLine(points);
    if (!fit) return KindName(quantity, kind);
    return Text("%1: %2").arg(KindName(quantity, kind),
                              FromUtf8(report::SlopeText(quantity, *fit)));
}

QString IncompleteMark(const report::ChartReach& reach) {
    return FromUtf8(report::IncompleteText(reach));
}

QString LessonOf(chart::ChartQuantity quantity, const ChartSeries& series) {
    // Only the recursion and the loop are passed on; points of LookedUp do not affect the lesson.
    // When the text is empty, LayOutChart keeps no room for it.
    return FromUtf8(
        report::ChartLesson(quantity, series[comparison::IndexOf(comparison::StepKind::Recursive)],
                            series[comparison::IndexOf(comparison::StepKind::Iterative)]));
}

QString PointText(chart::ChartQuantity quantity, comparison::StepKind kind,
                  const chart::ChartPoint& point) {
    return WordsOf(quantity).pointText(kind, point);
}

QString EmptyChartText() { return FromUtf8(report::kNothingMeasured); }
