/*
 * Judges by the last byte alone, unsigned so that UTF-8 bytes sort above ".".
 */
#include "report/ClosingFullStop.h"

namespace report {

std::string WithClosingFullStop(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

}  // namespace report
