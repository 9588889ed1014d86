#include "report/ChartTable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/SlovakNumber.h"
#include "report/ChartKinds.h"
#include "report/FigureWords.h"
#include "report/StepKindName.h"
#include "report/TimeLabels.h"

namespace report {
namespace {

constexpr const char* kNoFigure = "\u2013";

// The most places a time takes: a thousandth of its unit is finer than any chart's interval.
constexpr int kMostTimeDecimals = 3;

// How the cells of each quantity write their figures.
struct Columns {
    std::vector<Column> header;
    std::vector<std::string> (*cells)(const std::optional<stats::MeasuredPoint>& point,
                                      TimeUnit unit, int decimals);
};

std::vector<std::string> TimeCells(const std::optional<stats::MeasuredPoint>& point, TimeUnit unit,
                                   int decimals) {
    if (!point) return {kNoFigure, kNoFigure, kNoFigure};
    const auto figure = [&](double nanoseconds) {
        return core::SlovakNumber(nanoseconds / unit.nanoseconds, decimals);
    };
    return {figure(point->value), figure(point->interval.low), figure(point->interval.high)};
}

std::vector<std::string> StackCells(const std::optional<stats::MeasuredPoint>& point,
                                    TimeUnit /*unit*/, int /*decimals*/) {
    if (!point) return {kNoFigure};
    return {core::SlovakNumber(point->value, 0)};
}

Columns ColumnsOf(chart::ChartQuantity quantity, TimeUnit unit) {
    Columns columns{{FiguresColumn("n")}, TimeCells};
    const std::string inUnit = " (" + std::string(unit.symbol) + ")";
    for (const comparison::StepKind kind : ChartedKinds(quantity)) {
        switch (quantity) {
            case chart::ChartQuantity::Time: {
                const std::string name = StepKindName(kind);
                const std::string interval = name + ", " + ConfidenceText() + " interval ";
                columns.header.insert(columns.header.end(),
                                      {FiguresColumn(name + ", medián" + inUnit),
                                       FiguresColumn(interval + "od" + inUnit),
                                       FiguresColumn(interval + "do" + inUnit)});
                break;
            }
            case chart::ChartQuantity::Stack:
                // A stack is a method's call's, not a step's.
                columns.header.push_back(FiguresColumn(MethodName(kind) + " (B)"));
                columns.cells = StackCells;
                break;
        }
    }
    return columns;
}

// Every finite figure of the points, medians and the ends of their intervals.
std::vector<double> FiguresOf(std::span<const comparison::KindPoint> points) {
    std::vector<double> figures;
    for (const auto& [kind, point] : points) {
        for (const double figure : {point.value, point.interval.low, point.interval.high}) {
            if (std::isfinite(figure)) figures.push_back(figure);
        }
    }
    return figures;
}

}  // namespace

Table ChartCells(chart::ChartQuantity quantity, std::span<const comparison::KindPoint> points) {
    const std::vector<double> figures = FiguresOf(points);
    double largest = 0;
    double smallest = std::numeric_limits<double>::infinity();
    for (const double figure : figures) {
        largest = std::max(largest, std::fabs(figure));
        if (figure != 0) smallest = std::min(smallest, std::fabs(figure));
    }
    const TimeUnit unit = TimeUnitFor(largest);
    // Three significant digits of the smallest figure, so that every figure shows its own.
    const int decimals =
        std::isfinite(smallest)
            ? std::min(DecimalsFor(smallest / unit.nanoseconds, 3), kMostTimeDecimals)
            : 0;
    const Columns columns = ColumnsOf(quantity, unit);

    std::vector<std::int32_t> ns;
    for (const auto& [kind, point] : points) ns.push_back(point.n);
    std::ranges::sort(ns);
    const auto [repeated, end] = std::ranges::unique(ns);
    ns.erase(repeated, end);

    Table table{.columns = columns.header};
    for (const std::int32_t n : ns) {
        std::vector<std::string> row{core::SlovakNumber(n, 0)};
        for (const comparison::StepKind kind : ChartedKinds(quantity)) {
            std::optional<stats::MeasuredPoint> atN;
            for (const auto& measured : points) {
                if (measured.kind == kind && measured.point.n == n) atN = measured.point;
            }
            const std::vector<std::string> kindCells = columns.cells(atN, unit, decimals);
            row.insert(row.end(), kindCells.begin(), kindCells.end());
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace report
