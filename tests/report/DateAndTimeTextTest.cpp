#include <gtest/gtest.h>

#include "report/DateAndTimeText.h"

namespace {

// As the Slovak rules of writing have it (Pravidlá slovenského pravopisu): the day and the
// month with a full stop and a space, no leading zero; the year whole, with no space in it.
TEST(DateText, PutsTheDayFirstWithoutLeadingZeros) {
    EXPECT_EQ(report::DateText(2026, 12, 16), "16. 12. 2026");
    EXPECT_EQ(report::DateText(2027, 1, 4), "4. 1. 2027");
}

TEST(TimeOfDayText, GivesEachPartInTwoDigits) {
    EXPECT_EQ(report::TimeOfDayText(9, 5, 7), "09:05:07");
    EXPECT_EQ(report::TimeOfDayText(0, 0, 0), "00:00:00");
    EXPECT_EQ(report::TimeOfDayText(23, 59, 59), "23:59:59");
}

}  // namespace
