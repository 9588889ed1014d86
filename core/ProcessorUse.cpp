#include "core/ProcessorUse.h"

#include <algorithm>
#include <cmath>

namespace core {

double OtherWorkShare(const ProcessorTimes& before, const ProcessorTimes& after) {
    const double whole = after.machineWhole - before.machineWhole;
    const double others =
        (after.machineBusy - before.machineBusy) - (after.ownBusy - before.ownBusy);
    if (!std::isfinite(whole) || !std::isfinite(others) || whole <= 0.0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // The counts advance in whole ticks, each on its own, so that the difference can leave 0..1
    // by a tick or two.
    return std::clamp(others / whole, 0.0, 1.0);
}

}  // namespace core
