#include "report/ByteLabels.h"

#include <cmath>
#include <string_view>

#include "core/SlovakNumber.h"

namespace core {
namespace {

// The unit behind its figure, held to it by a no-break space.
constexpr std::string_view kByteUnit = "\u00A0B";

// How far a slope may lie from a whole byte and still be written as one: a least-squares line
// through exact figures lands a hair off it.
constexpr double kWholeSlack = 0.01;

std::string WithUnit(std::string figure) { return figure.append(kByteUnit); }

}  // namespace

std::string BytesText(double bytes) { return WithUnit(SlovakNumber(bytes, 0)); }

std::vector<std::string> ByteTickLabels(std::span<const double> ticks, bool /*logarithmic*/) {
    std::vector<std::string> labels;
    labels.reserve(ticks.size());
    for (const double tick : ticks) {
        labels.push_back(BytesText(tick));
    }
    return labels;
}

std::string PerLevelText(double bytesPerLevel) {
    const bool whole = std::fabs(bytesPerLevel - std::round(bytesPerLevel)) <= kWholeSlack;
    return WithUnit(SlovakNumber(bytesPerLevel, whole ? 0 : 1)) + " na úroveň";
}

}  // namespace core
