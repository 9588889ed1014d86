#include "core/ExactTimeText.h"

#include <algorithm>
#include <cstdint>

#include "core/SlovakNumber.h"

namespace core {

std::string ExactTimeText(std::chrono::nanoseconds elapsed, int repetitions) {
    const auto nanoseconds =
        static_cast<std::uint64_t>(std::max(elapsed, std::chrono::nanoseconds::zero()).count());
    std::string text;
    AppendSlovakQuotient(text, nanoseconds, 1'000'000, 3);
    text += " ms, t. j. ";
    AppendSlovakQuotient(text, nanoseconds, static_cast<std::uint64_t>(repetitions), 2);
    text += " ns na jedno opakovanie";
    return text;
}

}  // namespace core
