#include "core/EConvertError.h"

EConvertError::EConvertError(std::string_view text)
    : EQuotesText("'", text, "' is not a valid integer value") {}
