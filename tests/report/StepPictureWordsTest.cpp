#include <gtest/gtest.h>

#include "report/StepPictureWords.h"
#include "testing/NoBreakSpaces.h"
#include "tests/report/ComparisonFixture.h"

namespace {

// A row ends with the step's time as the sentences write it, and the stack only where the
// method's stack was measured at the picture's n.
TEST(StepRowEnd, GivesTheTimeAndTheStackWhereItIsKnown) {
    EXPECT_EQ(report::StepRowEnd(58'013.1, std::nullopt), fake::NoBreakSpaces("58,0~µs"));
    EXPECT_EQ(report::StepRowEnd(45.26, 320'000),
              fake::NoBreakSpaces("45,3~ns, zásobník 320~000~B"));
    EXPECT_EQ(report::StepRowEnd(12.0, 0), fake::NoBreakSpaces("12,0~ns, zásobník 0~B"));
}

// The two sentences of why each step is not its parts added up, read as one paragraph.
TEST(StepPictureDescription, IsTheBreakdownInOneParagraph) {
    EXPECT_EQ(report::StepPictureDescription(fake::AtThirteen()),
              fake::NoBreakSpaces("Krok s rekurziou trvá 19,6~ns, menej ako výpočet rekurziou a "
                                  "réžia kroku spolu (16,0 + 8,0 = 24,0~ns): 4,4~ns z réžie kroku "
                                  "urobí procesor popri výpočte. Krok s cyklom trvá 10,4~ns, menej "
                                  "ako výpočet cyklom a réžia kroku spolu (3,4 + 8,0 = 11,4~ns): "
                                  "1,0~ns z réžie kroku urobí procesor popri výpočte."));
    comparison::ComparisonSummary unmeasured = fake::AtThirteen();
    unmeasured.kinds[comparison::StepKind::LookedUp].samples = 0;
    EXPECT_EQ(report::StepPictureDescription(unmeasured), "");
}

}  // namespace
