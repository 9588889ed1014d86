#include "core/LargestN.h"

#include <string>

namespace core {

ENTooLarge::ENTooLarge(std::int32_t n)
    : std::runtime_error("n = " + std::to_string(n) +
                         " is too large: the largest n either method runs is " +
                         std::to_string(kLargestN)) {}

void RefuseTooLargeN(std::int32_t n) { throw ENTooLarge(n); }

}  // namespace core
