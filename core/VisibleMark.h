#pragma once

#include <string>

namespace core {

// The mark that stands for a character which, where a text from outside is shown, would not
// show as itself: a C0 control or DEL as its picture from Unicode's Control Pictures (␀ for
// NUL, ␊ for a line feed, ␡ for DEL), any other as its number, "⟨U+202E⟩". UTF-8.
std::string VisibleMark(char32_t c);

}  // namespace core
