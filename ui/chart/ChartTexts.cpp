#include "ui/chart/ChartTexts.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <string>

#include "chart/CostLine.h"
#include "core/SlovakNumber.h"
#include "core/UnitText.h"
#include "platform/FromUtf8.h"
#include "report/ByteLabels.h"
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

// A figure to three significant digits in its own unit: "45,3 ns", "1,52 µs".
QString TimeFigure(double nanoseconds) {
    const core::TimeUnit unit = core::TimeUnitFor(nanoseconds);
    return FromUtf8(
        core::TimeText(nanoseconds, unit, core::DecimalsFor(nanoseconds / unit.nanoseconds, 3)));
}

QString BytesFigure(double bytes) { return FromUtf8(core::BytesText(bytes)); }

// The whole steps are timed; each method's own call takes the stack.
QString TimeKindName(core::StepKind kind) { return FromUtf8(core::StepKindName(kind)); }

QString StackKindName(core::StepKind kind) { return FromUtf8(core::MethodName(kind)); }

QString TimePointText(core::StepKind kind, const core::ChartPoint& point) {
    // The interval in the median's unit and places, so that the three figures compare.
    const core::TimeUnit unit = core::TimeUnitFor(point.value);
    const int decimals = core::DecimalsFor(point.value / unit.nanoseconds, 3);
    return Text("%1, n = %2\nmedián %3\n%4 interval %5 \u2013 %6")
        .arg(TimeKindName(kind), NFigure(point.n),
             FromUtf8(core::TimeText(point.value, unit, decimals)),
             FromUtf8(core::ConfidenceText()),
             FromUtf8(core::SlovakNumber(point.interval.low / unit.nanoseconds, decimals)),
             FromUtf8(core::TimeText(point.interval.high, unit, decimals)));
}

QString StackPointText(core::StepKind kind, const core::ChartPoint& point) {
    return Text("%1, n = %2\nzásobník %3")
        .arg(StackKindName(kind), NFigure(point.n), BytesFigure(point.value));
}

// What a chart of each quantity says, and how it writes its figures.
struct QuantityWords {
    const char* chartName;
    const char* axisTitle;
    const char* describedEmpty;  // %1: that nothing is measured
    const char* described;       // %1: the n, %2: the figures
    const char* oneFigure;       // %1: the figure at every point
    const char* figureRange;     // %1 to %2: the smallest and the largest figure
    QString (*kindName)(core::StepKind kind);
    QString (*figure)(double value);
    std::vector<std::string> (*tickLabels)(std::span<const double> ticks, bool logarithmic);
    QString (*pointText)(core::StepKind kind, const core::ChartPoint& point);
};

constexpr QuantityWords kTimeWords{
    .chartName = QT_TRANSLATE_NOOP("CostChart", "Graf času podľa n"),
    .axisTitle = QT_TRANSLATE_NOOP("CostChart", "čas jedného opakovania"),
    .describedEmpty = QT_TRANSLATE_NOOP("CostChart", "Graf času jedného opakovania podľa n. %1"),
    .described = QT_TRANSLATE_NOOP("CostChart", "Graf času jedného opakovania podľa n %1; %2."),
    .oneFigure = QT_TRANSLATE_NOOP("CostChart", "medián %1"),
    .figureRange = QT_TRANSLATE_NOOP("CostChart", "mediány od %1 do %2"),
    .kindName = TimeKindName,
    .figure = TimeFigure,
    .tickLabels = core::TimeTickLabels,
    .pointText = TimePointText};

constexpr QuantityWords kStackWords{
    .chartName = QT_TRANSLATE_NOOP("CostChart", "Graf zásobníka podľa n"),
    .axisTitle = QT_TRANSLATE_NOOP("CostChart", "zásobník volania"),
    .describedEmpty =
        QT_TRANSLATE_NOOP("CostChart", "Graf zásobníka, ktorý zaberie volanie metódy, podľa n. %1"),
    .described = QT_TRANSLATE_NOOP("CostChart",
                                   "Graf zásobníka, ktorý zaberie volanie metódy, podľa n %1; %2."),
    .oneFigure = QT_TRANSLATE_NOOP("CostChart", "zásobník %1"),
    .figureRange = QT_TRANSLATE_NOOP("CostChart", "od %1 do %2"),
    .kindName = StackKindName,
    .figure = BytesFigure,
    .tickLabels = core::ByteTickLabels,
    .pointText = StackPointText};

const QuantityWords& WordsOf(core::ChartQuantity quantity) {
    switch (quantity) {
        case core::ChartQuantity::Time:
            return kTimeWords;
        case core::ChartQuantity::Stack:
            break;
    }
    return kStackWords;
}

}  // namespace

QString KindName(core::ChartQuantity quantity, core::StepKind kind) {
    return WordsOf(quantity).kindName(kind);
}

QString ChartName(core::ChartQuantity quantity) { return Text(WordsOf(quantity).chartName); }

QString ValueAxisTitle(core::ChartQuantity quantity) { return Text(WordsOf(quantity).axisTitle); }

std::vector<QString> ValueTickLabels(core::ChartQuantity quantity, std::span<const double> ticks,
                                     bool logarithmic) {
    std::vector<QString> labels;
    for (const std::string& label : WordsOf(quantity).tickLabels(ticks, logarithmic)) {
        labels.push_back(FromUtf8(label));
    }
    return labels;
}

QString LegendLabel(core::ChartQuantity quantity, core::StepKind kind, SeriesPoints points) {
    const auto fit = core::FitCostLine(points);
    if (!fit) return KindName(quantity, kind);
    return Text("%1: %2").arg(KindName(quantity, kind), FromUtf8(core::SlopeText(quantity, *fit)));
}

QString IncompleteMark(const core::ChartReach& reach) {
    return FromUtf8(core::IncompleteText(reach));
}

QString LessonOf(core::ChartQuantity quantity, const ChartSeries& series) {
    return FromUtf8(core::ChartLesson(quantity, series[core::IndexOf(core::StepKind::Recursive)],
                                      series[core::IndexOf(core::StepKind::Iterative)]));
}

QString PointText(core::ChartQuantity quantity, core::StepKind kind,
                  const core::ChartPoint& point) {
    return WordsOf(quantity).pointText(kind, point);
}

QString ChartDescription(core::ChartQuantity quantity, const ChartSeries& series,
                         const std::optional<core::ChartReach>& incomplete) {
    const QuantityWords& words = WordsOf(quantity);
    std::int32_t smallestN = std::numeric_limits<std::int32_t>::max();
    std::int32_t largestN = std::numeric_limits<std::int32_t>::min();
    double smallest = std::numeric_limits<double>::infinity();
    double largest = -std::numeric_limits<double>::infinity();
    QStringList slopes;
    for (const core::StepKind kind : DrawingOf(quantity).kinds) {
        const auto& points = series[core::IndexOf(kind)];
        for (const core::ChartPoint& point : points) {
            smallestN = std::min(smallestN, point.n);
            largestN = std::max(largestN, point.n);
            smallest = std::min(smallest, point.value);
            largest = std::max(largest, point.value);
        }
        if (const auto fit = core::FitCostLine(points)) {
            slopes << Text("%1 %2").arg(words.kindName(kind),
                                        FromUtf8(core::SlopeText(quantity, *fit)));
        }
    }
    if (smallestN > largestN) return Text(words.describedEmpty).arg(EmptyChartText());
    const QString range = smallestN == largestN
                              ? Text("pri n = %1").arg(NFigure(smallestN))
                              : Text("od %1 do %2").arg(NFigure(smallestN), NFigure(largestN));
    const QString figures =
        smallest == largest
            ? Text(words.oneFigure).arg(words.figure(smallest))
            : Text(words.figureRange).arg(words.figure(smallest), words.figure(largest));
    QString text = Text(words.described).arg(range, figures);
    if (incomplete) text += Text(" Graf je %1.").arg(IncompleteMark(*incomplete));
    if (!slopes.isEmpty()) {
        text += Text(" Sklon priamky od n = %1: %2.")
                    .arg(NFigure(core::kFirstFittedN), slopes.join(Text(", ")));
    }
    const QString lesson = LessonOf(quantity, series);
    return lesson.isEmpty() ? text : text + u' ' + lesson;
}

QString EmptyChartText() { return Text("Zatiaľ nie je nič zmerané."); }
