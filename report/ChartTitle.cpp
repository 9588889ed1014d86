#include "report/ChartTitle.h"

#include <utility>

#include "core/SlovakNumber.h"
#include "report/FigureWords.h"

namespace report {
namespace {

constexpr const char* kSeparator = " \u00B7 ";

std::string OfPlanned(const ChartReach& reach) {
    return core::SlovakNumber(reach.measured, 0) + " z " + core::SlovakNumber(reach.planned, 0) +
           " hodnôt n";
}

bool Incomplete(const ChartReach& reach) { return reach.measured < reach.planned; }

}  // namespace

std::string IncompleteText(const ChartReach& reach) { return "neúplný: " + OfPlanned(reach); }

std::string ChartTitle(chart::ChartQuantity quantity, std::int32_t firstN, std::int32_t lastN,
                       std::string_view date, std::string_view build,
                       const std::optional<ChartReach>& incomplete) {
    std::string title = quantity == chart::ChartQuantity::Time ? "Čas kroku" : "Zásobník volania";
    title += " podľa n ";
    title +=
        firstN == lastN ? "pri " + NText(firstN) : "od " + NText(firstN) + " do " + NText(lastN);
    title += kSeparator;
    title += date;
    title += kSeparator;
    title += build;
    if (incomplete) title += kSeparator + IncompleteText(*incomplete);
    return title;
}

std::string ChartStoppedSentence(const ChartReach& time, const ChartReach& stack) {
    std::string charts;
    int incomplete = 0;
    for (const auto& [name, reach] :
         {std::pair{"graf pamäte", stack}, std::pair{"graf času", time}}) {
        if (!Incomplete(reach)) continue;
        if (incomplete++ > 0) charts += " a ";
        charts += std::string(name) + " (" + OfPlanned(reach) + ")";
    }
    if (incomplete == 0) return "Kreslenie grafu bolo zastavené, keď už mal všetky hodnoty n.";
    return std::string("Kreslenie grafu bolo zastavené; ") +
           (incomplete == 1 ? "neúplný je " : "neúplné sú ") + charts + ".";
}

}  // namespace report
