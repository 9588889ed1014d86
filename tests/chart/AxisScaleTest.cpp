#include <gtest/gtest.h>

#include <ostream>

#include "chart/AxisScale.h"

namespace {

struct AxisScaleCase {
    chart::AxisScale scale;
    double value;
    double pixel;
};

void PrintTo(const AxisScaleCase& tested, std::ostream* out) {
    *out << (tested.scale.logarithmic ? "log " : "linear ") << tested.scale.lowValue << ".."
         << tested.scale.highValue << " onto " << tested.scale.lowPixel << ".."
         << tested.scale.highPixel << ": " << tested.value;
}

class Scales : public testing::TestWithParam<AxisScaleCase> {};

TEST_P(Scales, PlaceAValueAndFindItAgainAtItsPixel) {
    EXPECT_NEAR(GetParam().scale.ToPixel(GetParam().value), GetParam().pixel, 1e-9);
    EXPECT_NEAR(GetParam().scale.ToValue(GetParam().pixel), GetParam().value,
                1e-12 * (1 + GetParam().value));
}

constexpr chart::AxisScale kAcross{0, 100, 50, 450, false};
// Up the screen: larger values have smaller pixel rows.
constexpr chart::AxisScale kUp{0, 2000, 300, 20, false};
constexpr chart::AxisScale kDecades{1, 1000, 50, 350, true};
constexpr chart::AxisScale kDecadesUp{0.1, 1e7, 400, 0, true};

INSTANTIATE_TEST_SUITE_P(
    Table, Scales,
    testing::Values(AxisScaleCase{kAcross, 0, 50}, AxisScaleCase{kAcross, 100, 450},
                    AxisScaleCase{kAcross, 25, 150}, AxisScaleCase{kUp, 0, 300},
                    AxisScaleCase{kUp, 2000, 20}, AxisScaleCase{kUp, 500, 230},
                    AxisScaleCase{kDecades, 1, 50}, AxisScaleCase{kDecades, 10, 150},
                    AxisScaleCase{kDecades, 1000, 350}, AxisScaleCase{kDecadesUp, 1, 350},
                    AxisScaleCase{kDecadesUp, 1e5, 100}, AxisScaleCase{kDecadesUp, 1e7, 0}));

TEST(LogarithmicScale, PutsAValueWithoutALogarithmOutsideThePlotAtAFinitePixel) {
    EXPECT_EQ(kDecades.ToPixel(0), 50 - 300);
    EXPECT_EQ(kDecadesUp.ToPixel(-3), 400 + 400);
}

}  // namespace
