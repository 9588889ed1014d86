#include "core/ComparisonTable.h"

#include <array>

#include "core/SlovakNumber.h"
#include "core/StepKindName.h"
#include "core/TabSeparated.h"
#include "core/TimedRun.h"
#include "core/Verdict.h"

namespace core {
namespace {

constexpr std::array<StepKind, kStepKinds> kKinds{StepKind::Recursive, StepKind::Iterative,
                                                  StepKind::Empty};

}  // namespace

TableCells ComparisonCells(const ComparisonSummary& summary) {
    const std::string perRun = "ms na " + SlovakNumber(kTimedRunRepetitions, 0) + " opakovaní";
    TableCells cells{{"metóda", "n", "meraní", "medián (ns)", "95\u00A0% interval od (ns)",
                      "95\u00A0% interval do (ns)", perRun, "variačný koeficient (%)"}};
    const std::string n = SlovakNumber(summary.n, 0);
    for (const StepKind kindOfStep : kKinds) {
        const KindSummary& kind = summary.Of(kindOfStep);
        cells.push_back({std::string(StepKindName(kindOfStep)), n, SlovakNumber(kind.samples, 0),
                         SlovakNumber(kind.median, 2), SlovakNumber(kind.medianInterval.low, 2),
                         SlovakNumber(kind.medianInterval.high, 2),
                         SlovakNumber(kind.MillisecondsPerRun(), 3),
                         SlovakNumber(kind.variation * 100.0, 1)});
    }
    return cells;
}

std::string ComparisonTable(const ComparisonSummary& summary) {
    std::string table = TabSeparated(ComparisonCells(summary));
    table += '\n';
    table += VerdictText(summary);
    table += '\n';
    return table;
}

}  // namespace core
