#pragma once

#include <string>
#include <string_view>

namespace fake {

// An expected text written with '~' for each no-break space (U+00A0), which the program puts
// between a figure and its unit and between thousands, and which would not show in the source.
inline std::string NoBreakSpaces(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '~') {
            result += "\u00A0";
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace fake
