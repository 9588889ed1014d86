#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "report/ByteLabels.h"

namespace {

TEST(ByteTickLabels, LabelEveryTickInWholeBytesOnEitherAxis) {
    const std::vector<double> linear = {0, 500, 1000, 1500};
    const std::vector<std::string> linearLabels = {"0\u00A0B", "500\u00A0B", "1\u00A0000\u00A0B",
                                                   "1\u00A0500\u00A0B"};
    const std::vector<double> logarithmic = {10, 20, 50, 100, 200, 500, 1000};
    const std::vector<std::string> logarithmicLabels = {
        "10\u00A0B",  "20\u00A0B",  "50\u00A0B",        "100\u00A0B",
        "200\u00A0B", "500\u00A0B", "1\u00A0000\u00A0B"};
    for (const bool logarithmicAxis : {false, true}) {
        EXPECT_EQ(report::ByteTickLabels(linear, logarithmicAxis), linearLabels);
        EXPECT_EQ(report::ByteTickLabels(logarithmic, logarithmicAxis), logarithmicLabels);
    }
    EXPECT_TRUE(report::ByteTickLabels({}, false).empty());
}

// A slope fitted through exact figures lands a hair off the whole byte it is.
TEST(PerLevelText, ShowsWholeBytesWithinAHundredthElseATenth) {
    const std::vector<std::pair<double, std::string>> table = {
        {16, "16\u00A0B na úroveň"},
        {15.999999999, "16\u00A0B na úroveň"},
        {16.004, "16\u00A0B na úroveň"},
        {15.993, "16\u00A0B na úroveň"},
        {12.5, "12,5\u00A0B na úroveň"},
        {15.9, "15,9\u00A0B na úroveň"},
        {16.2, "16,2\u00A0B na úroveň"},
        {0, "0\u00A0B na úroveň"},
        {-1e-12, "0\u00A0B na úroveň"},
        {-0.004, "0\u00A0B na úroveň"},
        {-12.5, "\u221212,5\u00A0B na úroveň"},
        {1234, "1\u00A0234\u00A0B na úroveň"}};
    for (const auto& [slope, text] : table) {
        EXPECT_EQ(report::PerLevelText(slope), text) << slope;
    }
}

}  // namespace
