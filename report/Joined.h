#pragma once

#include <span>
#include <string>
#include <string_view>

namespace report {

// Sentences one after another, `between` each two: a space within a paragraph, a line break
// between paragraphs. Empty where there are none.
std::string Joined(std::span<const std::string> sentences, std::string_view between);

}  // namespace report
