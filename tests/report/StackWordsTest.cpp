#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LargestN.h"
#include "core/TabSeparated.h"
#include "report/StackWords.h"
#include "testing/NoBreakSpaces.h"

namespace {

constexpr std::size_t kMiB = 1024 * 1024;

const core::MethodStacks kAtThirteen{.n = 13,
                                     .recursion = 192,
                                     .loop = 0,
                                     .recursionPerLevel = 16,
                                     .build = "amd64, optimalizované"};

TEST(StackSentence, NamesTheNTheBuildAndEachMethodsBytes) {
    EXPECT_EQ(core::StackSentence(kAtThirteen),
              NoBreakSpaces(
                  "Zásobník jedného volania pri n~=~13 (amd64, optimalizované): rekurzia 192~B "
                  "(16~B na úroveň), cyklus 0~B, navyše oproti volaniu, ktoré nerobí nič. Zásobník "
                  "rekurzie rastie s n, lebo rekurzia drží rámec každej úrovne, kým sa najhlbšie "
                  "volanie nevráti; cyklus počíta stále na tom istom mieste."));
}

TEST(MainThreadStackSentence, SaysHowFarTheRecursionWouldFitAndTheProgramsOwnBound) {
    // 8 MiB less the 16 KiB kept for the frames around a run, at 16 B a level.
    const std::size_t room = 8 * kMiB - 16 * 1024;
    EXPECT_EQ(
        core::MainThreadStackSentence(13, 16, 8 * kMiB),
        NoBreakSpaces("Hlavnému vláknu, v ktorom počítajú tlačidlá, ostáva na rekurziu 8~372~224~B "
                      "zásobníka; pri 16~B na úroveň sa doň zmestí do n~=~523~264 (program berie "
                      "najviac n~=~20~000)."));
    EXPECT_EQ(room / 16, 523'264u);
}

TEST(MainThreadStackSentence, ExplainsAnNTheMainWindowRefusesWithItsFigures) {
    // A stack lowered to 128 KiB: 112 KiB for the recursion, 7 168 levels of 16 B.
    const std::size_t left = 128 * 1024;
    EXPECT_EQ(core::MainThreadStackSentence(20'000, 16, left),
              NoBreakSpaces(
                  "Pri n~=~20~000 by rekurzia potrebovala 20~000~×~16~B = 320~000~B, ale hlavnému "
                  "vláknu, v ktorom počítajú tlačidlá, ostáva na rekurziu len 114~688~B "
                  "zásobníka: hlavné okno také n odmietne; najväčšie n, ktoré tam obe metódy "
                  "počítajú, je 7~168."));
    // The figure the refusal itself names.
    EXPECT_EQ(core::LargestNThatFits(core::LevelsThatFit(left, 16)), 7'168);
}

TEST(MainThreadStackSentence, TakesTheLastNThatFitsAndRefusesTheNext) {
    const std::size_t left = 16 * 1024 + 16 * 100;  // room for exactly 100 levels
    EXPECT_EQ(core::MainThreadStackSentence(100, 16, left).rfind("Hlavnému", 0), 0u);
    EXPECT_EQ(core::MainThreadStackSentence(101, 16, left).rfind(NoBreakSpaces("Pri n~=~101"), 0),
              0u);
}

TEST(MainThreadStackSentence, LetsOneThroughWhereNoLevelFitsAsTheRefusalDoes) {
    // Less than the 16 KiB kept for the frames around a run: no level fits, and n = 1 needs none.
    EXPECT_EQ(core::MainThreadStackSentence(1, 16, 8 * 1024).rfind("Hlavnému", 0), 0u);
    EXPECT_EQ(core::MainThreadStackSentence(2, 16, 8 * 1024).rfind(NoBreakSpaces("Pri n~=~2 "), 0),
              0u);
}

TEST(StackCells, HoldARowPerMethodWithTheBuild) {
    EXPECT_EQ(core::TabSeparated(core::StackCells(kAtThirteen)),
              "metóda\tn\tzásobník (B)\tna úroveň (B)\tzostavenie\n"
              "rekurzia\t13\t192\t16\tamd64, optimalizované\n"
              "cyklus\t13\t0\t\tamd64, optimalizované\n");
}

}  // namespace
