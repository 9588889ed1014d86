#include <gtest/gtest.h>

#include "platform/OnScreen.h"

namespace {

struct Placement {
    const char* name;
    QRect rect;
    QPoint placed;
};

void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.name; }

class PlaceWithinTheArea : public testing::TestWithParam<Placement> {};

// An area that does not start at the origin, as beside a panel or on a second screen.
const QRect kArea(100, 50, 400, 300);

TEST_P(PlaceWithinTheArea, MovesAsLittleAsItCan) {
    EXPECT_EQ(PlaceWithin(GetParam().rect, kArea), GetParam().placed);
}

INSTANTIATE_TEST_SUITE_P(Table, PlaceWithinTheArea,
                         testing::Values(Placement{"Inside", {200, 100, 50, 40}, {200, 100}},
                                         Placement{"FillingIt", {100, 50, 400, 300}, {100, 50}},
                                         Placement{"PastTheRight", {480, 100, 50, 40}, {450, 100}},
                                         Placement{"PastTheBottom", {200, 340, 50, 40}, {200, 310}},
                                         Placement{"BeforeTheTopLeft", {0, 0, 50, 40}, {100, 50}},
                                         Placement{
                                             "PastBothFarEdges", {490, 390, 50, 40}, {450, 310}},
                                         Placement{"WiderThanIt", {300, 100, 500, 40}, {100, 100}},
                                         Placement{"HigherThanIt", {200, 200, 50, 400}, {200, 50}}),
                         [](const testing::TestParamInfo<Placement>& placement) {
                             return std::string(placement.param.name);
                         });

}  // namespace
