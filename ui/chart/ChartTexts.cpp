/*
 * Supplies every text a cost chart shows, as a QString. The captions of the chart itself come from
 * one table per quantity and are translated when asked for. Legend, tooltip, lesson and tick texts
 * are composed by report/ as UTF-8 and only converted here. Nothing is kept between calls, so each
 * text follows from its arguments and the installed translation alone.
 */
#include "ui/chart/ChartTexts.h"

#include <QCoreApplication>
#include <string>

#include "platform/FromUtf8.h"
#include "report/ByteLabels.h"
#include "report/ChartDescription.h"
#include "report/ChartKinds.h"
#include "report/ChartLesson.h"
#include "report/TimeLabels.h"
#include "ui/chart/QuantityDrawing.h"

namespace {

// The chart's captions, marked for translation as the windows' are; what it says of its figures
// comes from report/.
QString Text(const char* source) { return QCoreApplication::translate("CostChart", source); }

// What a chart of each quantity says, and how it writes its figures.
struct QuantityWords {
    // An untranslated source text: QT_TRANSLATE_NOOP only marks it for extraction, and Text()
    // looks it up at each call. Its context must stay "CostChart" in both places, or the lookup
    // finds nothing.
    const char* chartName;
    const char* axisTitle;
    // Takes all the ticks of an axis in one call, not one at a time.
    std::vector<std::string> (*tickLabels)(std::span<const double> ticks, bool logarithmic);
};

constexpr QuantityWords kTimeWords{
    .chartName = QT_TRANSLATE_NOOP("CostChart", "Graf času podľa n"),
    .axisTitle = QT_TRANSLATE_NOOP("CostChart", "čas jedného opakovania"),
    .tickLabels = report::TimeTickLabels};

constexpr QuantityWords kStackWords{
    .chartName = QT_TRANSLATE_NOOP("CostChart", "Graf zásobníka podľa n"),
    .axisTitle = QT_TRANSLATE_NOOP("CostChart", "zásobník volania"),
    .tickLabels = report::ByteTickLabels};

// The time's words go first and the stack's second, the order in which DrawingOf passes its own
// pair. Both tables are constants at namespace scope, so the returned reference stays valid.
const QuantityWords& WordsOf(chart::ChartQuantity quantity) {
    return *chart::ForQuantity(quantity, &kTimeWords, &kStackWords);
}

}  // namespace

QString KindName(chart::ChartQuantity quantity, comparison::StepKind kind) {
    return FromUtf8(report::ChartKindName(quantity, kind));
}

QString ChartName(chart::ChartQuantity quantity) { return Text(WordsOf(quantity).chartName); }

QString ValueAxisTitle(chart::ChartQuantity quantity) { return Text(WordsOf(quantity).axisTitle); }

std::vector<QString> ValueTickLabels(chart::ChartQuantity quantity, std::span<const double> ticks,
                                     bool logarithmic) {
    std::vector<QString> labels;
    for (const std::string& label : WordsOf(quantity).tickLabels(ticks, logarithmic)) {
        labels.push_back(FromUtf8(label));
    }
    return labels;
}

QString LegendLabel(chart::ChartQuantity quantity, comparison::StepKind kind, SeriesPoints points) {
    return FromUtf8(report::LegendText(quantity, kind, points));
}

QString IncompleteMark(const report::ChartReach& reach) {
    return FromUtf8(report::IncompleteText(reach));
}

// The recursion's points go first and the loop's second; both parameters are point lists, so the
// compiler would not notice a swap.
QString LessonOf(chart::ChartQuantity quantity, const ChartSeries& series) {
    return FromUtf8(
        report::ChartLesson(quantity, series[comparison::IndexOf(comparison::StepKind::Recursive)],
                            series[comparison::IndexOf(comparison::StepKind::Iterative)]));
}

QString PointText(chart::ChartQuantity quantity, comparison::StepKind kind,
                  const stats::MeasuredPoint& point) {
    return FromUtf8(report::PointText(quantity, kind, point));
}

QString EmptyChartText() { return FromUtf8(report::kNothingMeasured); }
