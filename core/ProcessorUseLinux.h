#pragma once

#include <string_view>

#include "core/ProcessorUse.h"

namespace core {

// The times in Linux's texts: the first line of /proc/stat (every processor's time by what
// it did) and /proc/self/stat (this process's user and system time), both in clock ticks of
// which `ticksPerSecond` make a second. A text it cannot read leaves its figures NaN.
ProcessorTimes ProcessorTimesOf(std::string_view procStat, std::string_view procSelfStat,
                                long ticksPerSecond);

}  // namespace core
