#include "report/ByteLabels.h"

#include <cmath>

#include "core/SlovakNumber.h"
#include "core/UnitText.h"

namespace report {
namespace {

// How far a slope may lie from a whole byte and still be written as one: a least-squares line
// through exact figures lands a hair off it.
constexpr double kWholeSlack = 0.01;

}  // namespace

std::vector<std::string> ByteTickLabels(std::span<const double> ticks, bool /*logarithmic*/) {
    std::vector<std::string> labels;
    labels.reserve(ticks.size());
    for (const double tick : ticks) {
        labels.push_back(core::BytesText(tick));
    }
    return labels;
}

std::string PerLevelText(double bytesPerLevel) {
    const bool whole = std::fabs(bytesPerLevel - std::round(bytesPerLevel)) <= kWholeSlack;
    return core::WithUnit(core::SlovakNumber(bytesPerLevel, whole ? 0 : 1), "B") + " na úroveň";
}

}  // namespace report
