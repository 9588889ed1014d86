#include <gtest/gtest.h>

#include <vector>

#include "core/MannWhitney.h"

namespace {

struct Case {
    const char* name;
    std::vector<double> first;
    std::vector<double> second;
    double u;
    double z;
    double p;
};

void PrintTo(const Case& tested, std::ostream* out) { *out << tested.name; }

class MannWhitneyReferences : public testing::TestWithParam<Case> {};

TEST_P(MannWhitneyReferences, GiveTheReferenceUZAndP) {
    const Case& expected = GetParam();
    const core::MannWhitneyResult result = core::MannWhitneyU(expected.first, expected.second);
    EXPECT_DOUBLE_EQ(result.u, expected.u);
    EXPECT_NEAR(result.z, expected.z, 1e-9);
    EXPECT_NEAR(result.p, expected.p, 1e-12);
}

// U, p: scipy 1.10.1 (Debian python3-scipy 1.10.1-2), scipy.stats.mannwhitneyu(first, second,
// use_continuity=False, alternative='two-sided', method='asymptotic'); |z|:
// scipy.stats.norm.isf(p / 2), its sign that of U - n1 n2 / 2.
INSTANTIATE_TEST_SUITE_P(
    Table, MannWhitneyReferences,
    testing::Values(
        // Well apart but for one value of the second group, with ties across the groups.
        Case{"apart",
             {18.2, 18.9, 18.4, 19.7, 18.2, 18.6, 21.0, 18.5, 18.8, 18.3, 18.4, 19.1},
             {9.4, 9.6, 9.5, 9.4, 18.2, 9.7, 9.5, 9.9, 9.6},
             107.0,
             3.7763675075493204,
             0.00015913214515327726},
        // Overlapping, many ties, just under alpha = 0.05.
        Case{"overlapping",
             {5.1, 4.9, 5.3, 5.0, 5.2, 4.8, 5.1, 5.4},
             {5.0, 5.2, 5.5, 5.3, 5.1, 5.6, 5.4, 5.2, 5.7, 5.3},
             18.0,
             -1.9690271869192728,
             0.04894996919570969},
        // U counted pair by pair, as Mann and Whitney (1947) define it: 1 beats none, each 3
        // beats 2 and ties 3 (1.5), 6 beats all three: U = 6 = n1 n2 / 2, so z = 0, p = 1.
        Case{"by hand", {1, 3, 3, 6}, {2, 3, 5}, 6.0, 0.0, 1.0},
        // Nothing to tell apart: every value the same, or a group empty.
        Case{"all equal", {4, 4, 4}, {4, 4}, 3.0, 0.0, 1.0},
        Case{"empty group", {1, 2, 3}, {}, 0.0, 0.0, 1.0}));

}  // namespace
