#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/UnitText.h"

namespace {

TEST(WithUnit, HoldsTheUnitToItsFigureByANoBreakSpace) {
    EXPECT_EQ(core::WithUnit("192", "B"), "192\u00A0B");
    EXPECT_EQ(core::WithUnit("3,618", "ms"), "3,618\u00A0ms");
    EXPECT_EQ(core::WithUnit("1,5", "\u00B5s"), "1,5\u00A0\u00B5s");
    EXPECT_EQ(core::WithUnit("1\u00A0000", "%"), "1\u00A0000\u00A0%");
}

TEST(BytesText, WritesWholeBytesInSlovakNumberFormat) {
    const std::vector<std::pair<double, std::string>> table = {
        {0, "0\u00A0B"},
        {16, "16\u00A0B"},
        {624, "624\u00A0B"},
        {191.6, "192\u00A0B"},
        {1000, "1\u00A0000\u00A0B"},
        {320'000, "320\u00A0000\u00A0B"},
        {1'234'567, "1\u00A0234\u00A0567\u00A0B"},
        {-0.3, "0\u00A0B"}};
    for (const auto& [bytes, text] : table) {
        EXPECT_EQ(core::BytesText(bytes), text) << bytes;
    }
}

}  // namespace
