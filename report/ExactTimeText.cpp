/*
 * Writes one elapsed time twice, as total milliseconds and as nanoseconds per repetition.
 * Repetitions must be positive, being the divisor.
 */
#include "report/ExactTimeText.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/SlovakNumber.h"
#include "core/UnitText.h"

namespace report {

std::string ExactTimeText(std::chrono::nanoseconds elapsed, int repetitions) {
    // Clamped before the cast, since a negative count would wrap to a huge unsigned number; such a
    // time reads as zero.
    const auto nanoseconds =
        static_cast<std::uint64_t>(std::max(elapsed, std::chrono::nanoseconds::zero()).count());
    std::string milliseconds;
    core::AppendSlovakQuotient(milliseconds, nanoseconds, 1'000'000, 3);
    std::string perRepetition;
    core::AppendSlovakQuotient(perRepetition, nanoseconds, static_cast<std::uint64_t>(repetitions),
                               2);
    return core::WithUnit(std::move(milliseconds), "ms") + ", t. j. " +
           core::WithUnit(std::move(perRepetition), "ns") + " na jedno opakovanie";
}

}  // namespace report
