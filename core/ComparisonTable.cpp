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

void AppendCells(std::string& table, std::initializer_list<std::string_view> cells) {
    bool first = true;
    for (const std::string_view cell : cells) {
        if (!first) table += '\t';
        table += cell;
        first = false;
    }
    table += '\n';
}

}  // namespace

std::string ComparisonTable(const ComparisonSummary& summary) {
    const std::string perRun = "ms na " + SlovakNumber(kTimedRunRepetitions, 0) + " opakovaní";
    std::string table;
    AppendCells(table, {"metóda", "n", "meraní", "medián (ns)", "95\u00A0% interval od (ns)",
                        "95\u00A0% interval do (ns)", perRun, "variačný koeficient (%)"});
    const std::string n = SlovakNumber(summary.n, 0);
    for (const Row& row : kRows) {
        const KindSummary& kind = summary.Of(row.kind);
        AppendCells(
            table,
            {row.name, n, SlovakNumber(kind.samples, 0), SlovakNumber(kind.median, 2),
             SlovakNumber(kind.medianInterval.low, 2), SlovakNumber(kind.medianInterval.high, 2),
             SlovakNumber(kind.MillisecondsPerRun(), 3), SlovakNumber(kind.variation * 100.0, 1)});
    }
    table += '\n';
    table += VerdictText(summary);
    table += '\n';
    return table;
}

}  // namespace core
