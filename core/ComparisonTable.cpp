#include "core/ComparisonTable.h"

#include <array>
#include <string_view>

#include "core/SlovakNumber.h"
#include "core/TimedRun.h"
#include "core/Verdict.h"

namespace core {
namespace {

struct Row {
    StepKind kind;
    std::string_view name;
};

constexpr std::array<Row, kStepKinds> kRows{Row{StepKind::Recursive, "rekurzívna"},
                                            Row{StepKind::Iterative, "nerekurzívna"},
                                            Row{StepKind::Empty, "prázdny krok"}};

void AppendRow(std::string& table, const std::vector<std::string>& cells) {
    bool first = true;
    for (const std::string& cell : cells) {
        if (!first) table += '\t';
        table += cell;
        first = false;
    }
    table += '\n';
}

}  // namespace

std::vector<std::vector<std::string>> ComparisonCells(const ComparisonSummary& summary) {
    const std::string perRun = "ms na " + SlovakNumber(kTimedRunRepetitions, 0) + " opakovaní";
    std::vector<std::vector<std::string>> cells{
        {"metóda", "n", "meraní", "medián (ns)", "95\u00A0% interval od (ns)",
         "95\u00A0% interval do (ns)", perRun, "variačný koeficient (%)"}};
    const std::string n = SlovakNumber(summary.n, 0);
    for (const Row& row : kRows) {
        const KindSummary& kind = summary.Of(row.kind);
        cells.push_back(
            {std::string(row.name), n, SlovakNumber(kind.samples, 0), SlovakNumber(kind.median, 2),
             SlovakNumber(kind.medianInterval.low, 2), SlovakNumber(kind.medianInterval.high, 2),
             SlovakNumber(kind.MillisecondsPerRun(), 3), SlovakNumber(kind.variation * 100.0, 1)});
    }
    return cells;
}

std::string ComparisonTable(const ComparisonSummary& summary) {
    std::string table;
    for (const std::vector<std::string>& row : ComparisonCells(summary)) {
        AppendRow(table, row);
    }
    table += '\n';
    table += VerdictText(summary);
    table += '\n';
    return table;
}

}  // namespace core
