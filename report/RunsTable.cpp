#include "report/RunsTable.h"

#include <limits>

#include "core/SlovakNumber.h"
#include "report/FigureWords.h"
#include "report/Terms.h"

namespace core {

Table RunsCells(std::span<const RunRecord> runs) {
    const std::string confidence = ConfidenceText();
    Table table{.columns = {FiguresColumn(std::string(kRun.nominative)),
                            FiguresColumn(std::string(kStartedAt)), FiguresColumn("n"),
                            FiguresColumn(std::string(kRound.plural)),
                            FiguresColumn(std::string(kRatioOfSteps) + " (×)"),
                            FiguresColumn(confidence + " interval od (×)"),
                            FiguresColumn(confidence + " interval do (×)"),
                            WordsColumn("meranie")}};
    int place = 0;
    for (const RunRecord& run : runs) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        const Estimate ratio = run.HasRatio() ? run.Ratio() : Estimate{none, {none, none}};
        table.rows.push_back({SlovakNumber(++place, 0), run.timeOfDay, SlovakNumber(run.n, 0),
                              SlovakNumber(run.rounds, 0), SlovakNumber(ratio.value, 3),
                              SlovakNumber(ratio.interval.low, 3),
                              SlovakNumber(ratio.interval.high, 3),
                              run.stopped ? "zastavené" : "dokončené"});
    }
    return table;
}

}  // namespace core
