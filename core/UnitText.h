#pragma once

#include <string>
#include <string_view>

namespace core {

// A figure and its unit, held together by a no-break space (U+00A0, UTF-8) so that a line never
// parts them: "192 B", "3,618 ms", "95 %". Every figure the program writes with a unit is
// joined to it here; the figure comes from core::SlovakNumber.
std::string WithUnit(std::string figure, std::string_view unit);

// Bytes, which are whole and exact: "624 B", "320 000 B".
std::string BytesText(double bytes);

}  // namespace core
