#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "chart/ChartQuantity.h"

namespace report {

// How far a chart got: of the n it was to measure, at how many it has its figures.
struct ChartReach {
    int measured = 0;
    int planned = 0;

    bool operator==(const ChartReach&) const = default;
};

// The mark of a chart stopped before its last n: "neúplný: 7 z 20 hodnôt n".
std::string IncompleteText(const ChartReach& reach);

// What a saved picture says of itself above the chart: what it shows, the n it spans, the day,
// the build whose stack and times these are, and, where it was stopped, that it is incomplete:
// "Čas kroku podľa n od n = 1 do n = 20 · 16. 12. 2026 · amd64, optimalizované".
std::string ChartTitle(chart::ChartQuantity quantity, std::int32_t firstN, std::int32_t lastN,
                       std::string_view date, std::string_view build,
                       const std::optional<ChartReach>& incomplete);

// What the window says when a chart is stopped, naming the charts left incomplete, as it is not
// the verdict's measurement that was stopped: "Kreslenie grafu bolo zastavené; neúplný je graf
// času (7 z 20 hodnôt n)."
std::string ChartStoppedSentence(const ChartReach& time, const ChartReach& stack);

}  // namespace report
