#include <gtest/gtest.h>

#include <string>

#include "core/ComparisonTable.h"

namespace {

TEST(ComparisonTable, IsTabSeparatedWithSlovakNumbersThenTheVerdictLines) {
    core::ComparisonSummary summary;
    summary.n = 1000;
    summary.kinds = {
        core::KindSummary{.samples = 21,
                          .median = 2468.25,
                          .medianInterval = {2460.0, 2475.5},
                          .variation = 0.0123},
        core::KindSummary{.samples = 22,
                          .median = 1234.5,
                          .medianInterval = {1230.0, 1240.0},
                          .variation = 0.0234},
        core::KindSummary{
            .samples = 20, .median = 8.25, .medianInterval = {8.2, 8.3}, .variation = 0.0345}};
    summary.ratio = {2468.25 / 1234.5, {1.98, 2.02}};
    summary.test.p = 1e-8;
    summary.recursiveAddition = {2460.0, {2450.0, 2470.0}};
    summary.iterativeAddition = {1226.25, {1220.0, 1230.0}};

    const std::string table = core::ComparisonTable(summary);
    EXPECT_EQ(
        table,
        "metóda\tn\tmeraní\tmedián (ns)\t95\u00A0% interval od (ns)\t95\u00A0% interval do "
        "(ns)\tms na 100\u00A0000 opakovaní\tvariačný koeficient (%)\n"
        "rekurzívna\t1\u00A0000\t21\t2\u00A0468,25\t2\u00A0460,00\t2\u00A0475,50\t246,825\t1,2\n"
        "nerekurzívna\t1\u00A0000\t22\t1\u00A0234,50\t1\u00A0230,00\t1\u00A0240,00\t123,450\t2,3\n"
        "prázdny krok\t1\u00A0000\t20\t8,25\t8,20\t8,30\t0,825\t3,5\n"
        "\n"
        "Nerekurzívna verzia je 2,00× rýchlejšia ako rekurzívna (95\u00A0% interval "
        "1,98–2,02×; 22 + 21\u00A0meraní).\n"
        "Réžia kroku je 8,3\u00A0ns na opakovanie; rekurzívny výpočet k nej pridá "
        "2\u00A0460,0\u00A0ns, nerekurzívny 1\u00A0226,3\u00A0ns.\n");
}

}  // namespace
