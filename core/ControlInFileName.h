#pragma once

#include <optional>
#include <string_view>

#include "core/EQuotesText.h"

namespace core {

// The first control character in UTF-8 text: a C0 control (U+0000 to U+001F, the line feed
// and carriage return among them), DEL (U+007F) or a C1 control (U+0080 to U+009F, the next
// line among them); none where it has none.
std::optional<char32_t> FirstControlCharacter(std::string_view utf8);

// A file name with a control character in it. Such a name can be pasted into a save dialog,
// and a system may even take it, but the character shows in no list of files and breaks the
// lines of the programs that list them. The message quotes the name, so that the error box
// shows it with the character as a visible mark, names the character by that mark
// (core::VisibleMark) and asks for another name.
class EControlInFileName : public EQuotesText {
public:
    EControlInFileName(std::string_view name, char32_t control);
};

// Throws EControlInFileName where the name (UTF-8) has a control character.
void RefuseControlInFileName(std::string_view name);

}  // namespace core
