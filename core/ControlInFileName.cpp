#include "core/ControlInFileName.h"

#include <cstddef>
#include <string>

#include "core/VisibleMark.h"

namespace core {

// C0 controls and DEL are single bytes in UTF-8, and no byte of a longer sequence is below
// 0x80; a C1 control is 0xC2 followed by 0x80 to 0x9F.
std::optional<char32_t> FirstControlCharacter(std::string_view utf8) {
    for (std::size_t index = 0; index < utf8.size(); ++index) {
        const auto byte = static_cast<unsigned char>(utf8[index]);
        if (byte < 0x20 || byte == 0x7F) return byte;
        if (byte == 0xC2 && index + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[index + 1]);
            if (next >= 0x80 && next <= 0x9F) return next;
        }
    }
    return std::nullopt;
}

EControlInFileName::EControlInFileName(std::string_view name, char32_t control)
    : EQuotesText("Názov súboru \u201E", name,
                  "\u201C obsahuje riadiaci znak " + VisibleMark(control) +
                      ". Taký znak v zozname súborov nevidno a iné programy sa na ňom môžu "
                      "pomýliť; zvoľte iný názov.") {}

void RefuseControlInFileName(std::string_view name) {
    if (const auto control = FirstControlCharacter(name)) {
        throw EControlInFileName(name, *control);
    }
}

}  // namespace core
