#include "core/UnitText.h"

#include "core/SlovakNumber.h"

namespace core {

std::string WithUnit(std::string figure, std::string_view unit) {
    figure += "\u00A0";
    figure += unit;
    return figure;
}

std::string BytesText(double bytes) { return WithUnit(SlovakNumber(bytes, 0), "B"); }

}  // namespace core
