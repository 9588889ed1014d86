#include "ui/chart/ChartTexts.h"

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
    return KindName(kind) + QStringLiteral(": ") + FromUtf8(core::PerStepText(line->slope));
}

QString PointText(core::StepKind kind, const core::TimingPoint& point) {
    // The interval in the median's unit and places, so that the three figures compare.
    const core::TimeUnit unit = core::TimeUnitFor(point.medianNs);
    const int decimals = core::DecimalsFor(point.medianNs / unit.nanoseconds, 3);
    return KindName(kind) + QStringLiteral(", n = ") + FromUtf8(core::SlovakNumber(point.n, 0)) +
           QStringLiteral("\nmedián ") + FromUtf8(core::TimeText(point.medianNs, unit, decimals)) +
           QStringLiteral("\n") + FromUtf8(core::ConfidenceText()) + QStringLiteral(" interval ") +
           FromUtf8(core::SlovakNumber(point.intervalNs.low / unit.nanoseconds, decimals)) +
           QStringLiteral(" \u2013 ") +
           FromUtf8(core::TimeText(point.intervalNs.high, unit, decimals));
}

QString ChartDescription(const ChartSeries& series) {
    std::int32_t smallestN = std::numeric_limits<std::int32_t>::max();
    std::int32_t largestN = std::numeric_limits<std::int32_t>::min();
    double fastest = std::numeric_limits<double>::infinity();
    double slowest = -std::numeric_limits<double>::infinity();
    QStringList slopes;
    for (const core::StepKind kind : core::kWholeSteps) {
        const auto& points = series[core::IndexOf(kind)];
        for (const core::TimingPoint& point : points) {
            smallestN = std::min(smallestN, point.n);
            largestN = std::max(largestN, point.n);
            fastest = std::min(fastest, point.medianNs);
            slowest = std::max(slowest, point.medianNs);
        }
        if (const auto line = core::FitCostLine(points)) {
            slopes << KindName(kind) + QStringLiteral(" ") +
                          FromUtf8(core::PerStepText(line->slope));
        }
    }
    QString text = QStringLiteral("Graf času jedného opakovania podľa n");
    if (smallestN > largestN) return text + QStringLiteral(". ") + EmptyChartText();
    text += smallestN == largestN
                ? QStringLiteral(" pri n = ") + FromUtf8(core::SlovakNumber(smallestN, 0))
                : QStringLiteral(" od ") + FromUtf8(core::SlovakNumber(smallestN, 0)) +
                      QStringLiteral(" do ") + FromUtf8(core::SlovakNumber(largestN, 0));
    text += fastest == slowest ? QStringLiteral("; medián ") + TimeFigure(fastest)
                               : QStringLiteral("; mediány od ") + TimeFigure(fastest) +
                                     QStringLiteral(" do ") + TimeFigure(slowest);
    text += QStringLiteral(".");
    if (!slopes.isEmpty()) {
        text += QStringLiteral(" Sklon priamky od n = %1: ").arg(core::kFirstFittedN) +
                slopes.join(QStringLiteral(", ")) + QStringLiteral(".");
    }
    return text;
}

QString EmptyChartText() { return QStringLiteral("Zatiaľ nie je nič zmerané."); }
