#include "report/RunsTable.h"

#include <limits>

#include "core/SlovakNumber.h"
#include "report/FigureWords.h"
#include "report/Terms.h"

namespace core {

TableCells RunsCells(std::span<const RunRecord> runs) {
    const std::string confidence = ConfidenceText();
    TableCells cells{{std::string(kRun.nominative), std::string(kStartedAt), "n",
                      std::string(kRound.plural), std::string(kRatioOfSteps) + " (×)",
                      confidence + " interval od (×)", confidence + " interval do (×)", "meranie"}};
    int place = 0;
    for (const RunRecord& run : runs) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        const Estimate ratio = run.HasRatio() ? run.Ratio() : Estimate{none, {none, none}};
        cells.push_back({SlovakNumber(++place, 0), run.timeOfDay, SlovakNumber(run.n, 0),
                         SlovakNumber(run.rounds, 0), SlovakNumber(ratio.value, 3),
                         SlovakNumber(ratio.interval.low, 3), SlovakNumber(ratio.interval.high, 3),
                         run.stopped ? "zastavené" : "dokončené"});
    }
    return cells;
}

}  // namespace core
