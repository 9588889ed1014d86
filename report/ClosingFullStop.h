#pragma once

#include <string>

namespace report {

// The message as the error box shows it: a "." is added when the message is not empty and its
// last byte sorts after "." in byte order, so that a message ending in ".", or in a character
// below it such as an apostrophe or a closing parenthesis, is left as it is.
std::string WithClosingFullStop(std::string message);

}  // namespace report
