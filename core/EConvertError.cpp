#include "core/EConvertError.h"

namespace {

std::string ConversionMessage(std::string_view text) {
    return std::string("'").append(text).append("' is not a valid integer value");
}

}  // namespace

EConvertError::EConvertError(std::string_view text)
    : std::runtime_error(ConversionMessage(text)),
      message_(ConversionMessage(text)),
      quotedLength_(text.size()) {}
