#include <gtest/gtest.h>

#include "report/StepPictureWords.h"
#include "testing/NoBreakSpaces.h"

namespace {

// A row ends with the step's time as the sentences write it, and the stack only where the
// method's stack was measured at the picture's n.
TEST(StepRowEnd, GivesTheTimeAndTheStackWhereItIsKnown) {
    EXPECT_EQ(report::StepRowEnd(58'013.1, std::nullopt), fake::NoBreakSpaces("58,0~µs"));
    EXPECT_EQ(report::StepRowEnd(45.26, 320'000),
              fake::NoBreakSpaces("45,3~ns, zásobník 320~000~B"));
    EXPECT_EQ(report::StepRowEnd(12.0, 0), fake::NoBreakSpaces("12,0~ns, zásobník 0~B"));
}

}  // namespace
