#include "ui/chart/ChartTexts.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <limits>

#include "chart/CostLine.h"
#include "chart/TimeLabels.h"
#include "comparison/FigureWords.h"
#include "comparison/StepKindName.h"
#include "core/SlovakNumber.h"
#include "platform/FromUtf8.h"

namespace {

// The chart's words, marked for translation as the windows' are, whole sentences with their
// figures as arguments.
QString Text(const char* source) { return QCoreApplication::translate("CostChart", source); }

// A figure to three significant digits in its own unit: "45,3 ns", "1,52 µs".
QString TimeFigure(double nanoseconds) {
    const core::TimeUnit unit = core::TimeUnitFor(nanoseconds);
    return FromUtf8(
        core::TimeText(nanoseconds, unit, core::DecimalsFor(nanoseconds / unit.nanoseconds, 3)));
}

}  // namespace

QString KindName(core::StepKind kind) {
    const std::string_view name = core::StepKindName(kind);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString LegendLabel(core::StepKind kind, SeriesPoints points) {
    const auto line = core::FitCostLine(points);
    if (!line) return KindName(kind);
    return Text("%1: %2").arg(KindName(kind), FromUtf8(core::PerStepText(line->slope)));
}

QString PointText(core::StepKind kind, const core::ChartPoint& point) {
    // The interval in the median's unit and places, so that the three figures compare.
    const core::TimeUnit unit = core::TimeUnitFor(point.value);
    const int decimals = core::DecimalsFor(point.value / unit.nanoseconds, 3);
    return Text("%1, n = %2\nmedián %3\n%4 interval %5 \u2013 %6")
        .arg(KindName(kind), FromUtf8(core::SlovakNumber(point.n, 0)),
             FromUtf8(core::TimeText(point.value, unit, decimals)),
             FromUtf8(core::ConfidenceText()),
             FromUtf8(core::SlovakNumber(point.interval.low / unit.nanoseconds, decimals)),
             FromUtf8(core::TimeText(point.interval.high, unit, decimals)));
}

QString ChartDescription(const ChartSeries& series) {
    std::int32_t smallestN = std::numeric_limits<std::int32_t>::max();
    std::int32_t largestN = std::numeric_limits<std::int32_t>::min();
    double fastest = std::numeric_limits<double>::infinity();
    double slowest = -std::numeric_limits<double>::infinity();
    QStringList slopes;
    for (const core::StepKind kind : core::kWholeSteps) {
        const auto& points = series[core::IndexOf(kind)];
        for (const core::ChartPoint& point : points) {
            smallestN = std::min(smallestN, point.n);
            largestN = std::max(largestN, point.n);
            fastest = std::min(fastest, point.value);
            slowest = std::max(slowest, point.value);
        }
        if (const auto line = core::FitCostLine(points)) {
            slopes << Text("%1 %2").arg(KindName(kind), FromUtf8(core::PerStepText(line->slope)));
        }
    }
    if (smallestN > largestN)
        return Text("Graf času jedného opakovania podľa n. %1").arg(EmptyChartText());
    const QString range = smallestN == largestN
                              ? Text("pri n = %1").arg(FromUtf8(core::SlovakNumber(smallestN, 0)))
                              : Text("od %1 do %2")
                                    .arg(FromUtf8(core::SlovakNumber(smallestN, 0)),
                                         FromUtf8(core::SlovakNumber(largestN, 0)));
    const QString medians =
        fastest == slowest
            ? Text("medián %1").arg(TimeFigure(fastest))
            : Text("mediány od %1 do %2").arg(TimeFigure(fastest), TimeFigure(slowest));
    QString text = Text("Graf času jedného opakovania podľa n %1; %2.").arg(range, medians);
    if (!slopes.isEmpty()) {
        text +=
            Text(" Sklon priamky od n = %1: %2.")
                .arg(FromUtf8(core::SlovakNumber(core::kFirstFittedN, 0)), slopes.join(Text(", ")));
    }
    return text;
}

QString EmptyChartText() { return Text("Zatiaľ nie je nič zmerané."); }
