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
    QString (*kindName)(core::StepKind kind);
    std::vector<std::string> (*tickLabels)(std::span<const double> ticks, bool logarithmic);
    QString (*pointText)(core::StepKind kind, const core::ChartPoint& point);
};

constexpr QuantityWords kTimeWords{
    .chartName = QT_TRANSLATE_NOOP("CostChart", "Graf času podľa n"),
    .axisTitle = QT_TRANSLATE_NOOP("CostChart", "čas jedného opakovania"),
    .kindName = TimeKindName,
    .tickLabels = core::TimeTickLabels,
    .pointText = TimePointText};

constexpr QuantityWords kStackWords{
    .chartName = QT_TRANSLATE_NOOP("CostChart", "Graf zásobníka podľa n"),
    .axisTitle = QT_TRANSLATE_NOOP("CostChart", "zásobník volania"),
    .kindName = StackKindName,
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

QString EmptyChartText() { return FromUtf8(core::kNothingMeasured); }
