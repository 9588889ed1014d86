#include "core/EConvertError.h"

#include <utility>

EConvertError::EConvertError(std::string_view text)
    : EConvertError(std::string("'").append(text).append("' is not a valid integer value"),
                    text.size()) {}

EConvertError::EConvertError(std::string message, std::size_t quotedLength)
    : std::runtime_error(message), message_(std::move(message)), quotedLength_(quotedLength) {}
