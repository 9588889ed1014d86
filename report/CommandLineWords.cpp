/*
 * Builds the line that refuses an argument, quoting it as given after the words for its fault.
 */
#include "report/CommandLineWords.h"

namespace report {

namespace {

std::string_view FaultWords(CommandLineFault fault) {
    switch (fault) {
        case CommandLineFault::ExtraOperand:
            return "nadbytočný operand";
        case CommandLineFault::MissingValue:
            return "chýba hodnota voľby";
        case CommandLineFault::UnknownOption:
            return "nerozpoznaná voľba";
    }
    // Reached only by a value that is none of the enumerators; the refusal then simply lacks its
    // reason.
    return {};
}

}  // namespace

std::string CommandLineRefusal(CommandLineFault fault, std::string_view argument) {
    return std::string("faktorial: ")
        .append(FaultWords(fault))
        .append(" \u201E")
        .append(argument)
        .append("\u201C; voľby vypíše faktorial --help\n");
}

}  // namespace report
