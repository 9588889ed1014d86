/*
 * Checks the rule by which a message gets a closing full stop: its last byte decides, and the stop
 * is added when that byte is greater than 46, the code of the dot.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "report/ClosingFullStop.h"

namespace {

struct FullStopCase {
    std::string message;
    std::string shown;
};

std::ostream& operator<<(std::ostream& out, const FullStopCase& fullStopCase) {
    return out << '"' << fullStopCase.message << '"';
}

class ClosingFullStopTest : public testing::TestWithParam<FullStopCase> {};

TEST_P(ClosingFullStopTest, AddedOnlyAfterACharacterSortingAfterTheDot) {
    EXPECT_EQ(report::WithClosingFullStop(GetParam().message), GetParam().shown);
}

// The cases on either side of 46 pin the comparison down. The last one requires bytes to be
// compared as unsigned: where char is signed, 0xA1 is negative and would wrongly sort before the
// dot.
INSTANTIATE_TEST_SUITE_P(
    Messages, ClosingFullStopTest,
    testing::Values(FullStopCase{"'abc' is not a valid integer value",
                                 "'abc' is not a valid integer value."},
                    FullStopCase{"a", "a."}, FullStopCase{"", ""},  // nothing to close
                    FullStopCase{"done.", "done."},                 // already closed
                    FullStopCase{"'abc'", "'abc'"},                 // apostrophe sorts before "."
                    FullStopCase{"x)", "x)"},                       // so does ")"
                    FullStopCase{"range -", "range -"},             // "-" is 45, one below "."
                    FullStopCase{"path /", "path /."},              // "/" is 47, one above
                    FullStopCase{"7", "7."},
                    FullStopCase{"faktoriál", "faktoriál."}));  // á ends in byte 0xA1

}  // namespace
