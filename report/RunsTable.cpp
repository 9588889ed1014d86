/*
 * Lays out the list of runs as a table, with its caption and name. RunsCells fixes the columns
 * first and then adds a row per run, in the order the runs come.
 */
#include "report/RunsTable.h"

#include <limits>

#include "core/SlovakNumber.h"
#include "report/FigureWords.h"
#include "report/Terms.h"

namespace report {

std::string RunsCaption() { return Capitalized(kRun.plural); }

std::string RunsTableName() { return RunsCaption() + " merania"; }

Table RunsCells(std::span<const comparison::RunRecord> runs) {
    const std::string confidence = ConfidenceText();
    // The eight columns and the eight cells of a row below are matched by position alone, so a
    // change to one needs the same change in the other.
    Table table{.columns = {FiguresColumn(std::string(kRun.nominative)),
                            FiguresColumn(std::string(kStartedAt)), FiguresColumn("n"),
                            FiguresColumn(std::string(kRound.plural)),
                            FiguresColumn(std::string(kRatioOfSteps) + " (×)"),
                            FiguresColumn(confidence + " interval od (×)"),
                            FiguresColumn(confidence + " interval do (×)"),
                            WordsColumn("meranie")}};
    int place = 0;
    for (const comparison::RunRecord& run : runs) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        // A run without a ratio keeps its row: Ratio() is not called, and NaN stands in for the
        // value and both ends.
        const stats::Estimate ratio =
            run.HasRatio() ? run.Ratio() : stats::Estimate{none, {none, none}};
        table.rows.push_back(
            {core::SlovakNumber(++place, 0), run.timeOfDay, core::SlovakNumber(run.n, 0),
             core::SlovakNumber(run.rounds, 0), core::SlovakNumber(ratio.value, 3),
             core::SlovakNumber(ratio.interval.low, 3), core::SlovakNumber(ratio.interval.high, 3),
             run.stopped ? "zastavené" : "dokončené"});
    }
    return table;
}

}  // namespace report
