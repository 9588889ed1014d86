#include "report/ComparisonTable.h"

#include "core/SlovakNumber.h"
#include "core/TimedRun.h"
#include "report/FigureWords.h"
#include "report/StepKindName.h"

namespace report {

Table ComparisonCells(const comparison::ComparisonSummary& summary) {
    const std::string perRun =
        std::string("ms na ") + core::SlovakNumber(core::kTimedRunRepetitions, 0) + " opakovaní";
    const std::string confidence = ConfidenceText();
    Table table{.columns = {WordsColumn("druh"), FiguresColumn("n"), FiguresColumn("meraní"),
                            FiguresColumn("čas opakovania (ns)"),
                            FiguresColumn(confidence + " interval od (ns)"),
                            FiguresColumn(confidence + " interval do (ns)"), FiguresColumn(perRun),
                            FiguresColumn("rozptyl (%)"), WordsColumn("meranie")}};
    const std::string n = core::SlovakNumber(summary.n, 0);
    const std::string end = summary.Stopped() ? "zastavené" : "dokončené";
    for (const comparison::StepKind kindOfStep : comparison::kAllStepKinds) {
        if (!summary.Sampled(kindOfStep)) continue;
        const comparison::KindSummary& kind = summary.kinds[kindOfStep];
        table.rows.push_back({StepKindName(kindOfStep), n, core::SlovakNumber(kind.samples, 0),
                              core::SlovakNumber(kind.nanoseconds.value, 2),
                              core::SlovakNumber(kind.nanoseconds.interval.low, 2),
                              core::SlovakNumber(kind.nanoseconds.interval.high, 2),
                              core::SlovakNumber(kind.MillisecondsPerRun(), 3),
                              core::SlovakNumber(kind.spread * 100.0, 1), end});
    }
    return table;
}

}  // namespace report
