#pragma once

#include <string_view>

#include "core/EQuotesText.h"

// A text that is not a number in the form the program accepts. The message quotes the text:
// "'<text>' is not a valid integer value".
class EConvertError : public EQuotesText {
public:
    explicit EConvertError(std::string_view text);
};
