/*
 * Compares whole refusal messages for three kinds of command line fault, so the quoted argument,
 * the Slovak quotation marks, the pointer to --help and the closing newline are fixed to the last
 * character.
 */
#include <gtest/gtest.h>

#include "report/CommandLineWords.h"

namespace {

using report::CommandLineFault;

TEST(CommandLineRefusal, QuotesTheArgumentAsItCameAndSaysWhereTheOptionsAre) {
    EXPECT_EQ(report::CommandLineRefusal(CommandLineFault::UnknownOption, "--bogus"),
              "faktorial: nerozpoznaná voľba „--bogus“; voľby vypíše faktorial --help\n");
    EXPECT_EQ(report::CommandLineRefusal(CommandLineFault::ExtraOperand, "13"),
              "faktorial: nadbytočný operand „13“; voľby vypíše faktorial --help\n");
    EXPECT_EQ(report::CommandLineRefusal(CommandLineFault::MissingValue, "-platform"),
              "faktorial: chýba hodnota voľby „-platform“; voľby vypíše faktorial --help\n");
}

}  // namespace
