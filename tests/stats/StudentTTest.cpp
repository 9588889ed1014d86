/*
 * Checks stats::StudentTQuantile against reference quantiles from 1 to 1000 degrees of freedom,
 * then its symmetry about zero.
 */
#include <gtest/gtest.h>

#include "stats/StudentT.h"

namespace {

struct Quantile {
    // One-sided: 0.975 leaves 2.5 % above t, which is the bound of a two-sided 95 % interval.
    double p;
    int degreesOfFreedom;
    double t;
};

class StudentTQuantiles : public testing::TestWithParam<Quantile> {};

// scipy 1.10.1 (Debian python3-scipy 1.10.1-2): scipy.stats.t.ppf(p, df); the 0.975 column
// agrees with NIST/SEMATECH e-Handbook of Statistical Methods, table 1.3.6.7.2, to its three
// decimals.
TEST_P(StudentTQuantiles, AgreeWithScipy) {
    const Quantile& expected = GetParam();
    // The tolerance is relative, about 1.3e-7 at 12.7 and 2e-8 at 1.96, so a row needs a positive
    // t; zero and the lower tail are tested below.
    EXPECT_NEAR(stats::StudentTQuantile(expected.p, expected.degreesOfFreedom), expected.t,
                1e-8 * expected.t);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StudentTQuantiles,
    testing::Values(Quantile{0.975, 1, 12.706204736432095}, Quantile{0.975, 2, 4.302652729911275},
                    Quantile{0.975, 3, 3.182446305284263}, Quantile{0.975, 4, 2.7764451051977987},
                    Quantile{0.975, 9, 2.2621571627409915}, Quantile{0.975, 10, 2.2281388519649385},
                    Quantile{0.975, 30, 2.0422724563012373},
                    Quantile{0.975, 1000, 1.9623390808264074}, Quantile{0.95, 1, 6.313751514800932},
                    Quantile{0.95, 9, 1.8331129326536335}, Quantile{0.999, 2, 22.32712476997542},
                    Quantile{0.999, 5, 5.893429532923187}));

TEST(StudentTQuantile, IsSymmetricAboutTheMedian) {
    EXPECT_EQ(stats::StudentTQuantile(0.5, 7), 0.0);
    // Compared within four units in the last place, as 0.025 and 1 - 0.975 need not be the same
    // double.
    EXPECT_DOUBLE_EQ(stats::StudentTQuantile(0.025, 9), -stats::StudentTQuantile(0.975, 9));
}

}  // namespace
