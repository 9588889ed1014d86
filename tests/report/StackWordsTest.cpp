/*
 * Checks the Slovak sentences and the table that explain how much stack the recursion and the loop
 * take, and up to which n the recursion fits on each of two threads. The expected figures rest on
 * one formula: n - 1 levels times the bytes per level, plus the bytes of the deepest call. The
 * fixtures hold both those terms and the measured total, and the tests change copies of them to
 * move n or the room across a limit. Expected texts are written with '~', which
 * fake::NoBreakSpaces turns into no-break spaces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LargestN.h"
#include "core/RecursionStack.h"
#include "core/SlovakNumber.h"
#include "core/TabSeparated.h"
#include "report/StackWords.h"
#include "testing/NoBreakSpaces.h"

namespace {

constexpr std::size_t kMiB = 1024 * 1024;

// With nothing for the deepest call, the recursion takes a plain multiple of 16 B: 12 levels at n
// = 13 make 192 B.
constexpr core::RecursionStack kOptimized{.perLevel = 16, .deepestCall = 0};

// As measured in an optimized amd64 build on a measuring thread of 8 MiB less 64 KiB.
constexpr comparison::MethodStacks kAtThirteen{.n = 13,
                                               .recursion = 192,
                                               .loop = 0,
                                               .recursionStack = kOptimized,
                                               .build = "amd64, optimalizované",
                                               .ownThreadRoom = 8 * kMiB - 64 * 1024};

// As measured in an unoptimized one, where the deepest call keeps a frame of its own.
constexpr comparison::MethodStacks kUnoptimizedAtFifteenThousand{
    .n = 15'000,
    .recursion = 719'964,
    .loop = 12,
    .recursionStack = {.perLevel = 48, .deepestCall = 12},
    .build = "amd64, neoptimalizované",
    .ownThreadRoom = 8 * kMiB - 64 * 1024};

TEST(StackSentence, GivesTheRecursionAsLevelsTimesTheirBytesAndTheLoopsBytes) {
    // The "+ 0 B" is written out even when the term is zero, so the formula keeps the same shape
    // for every build.
    EXPECT_EQ(report::StackSentence(kAtThirteen),
              fake::NoBreakSpaces(
                  "Zásobník jedného volania pri n~=~13 (amd64, optimalizované), navyše oproti "
                  "volaniu, ktoré nerobí nič: rekurzia 12~úrovní~×~16~B + 0~B = 192~B, cyklus "
                  "0~B. Úrovne sú volania od n po 2: každé drží svoj rámec, kým sa volanie pod "
                  "ním nevráti, preto zásobník rekurzie rastie s n; 0~B k nim pridáva najhlbšie "
                  "volanie, pri 1, ktoré už nevolá nič. Cyklus počíta stále na tom istom mieste."));
}

// The arithmetic a reader redoes gives the bytes measured, at a small and a large n.
TEST(StackSentence, AddsUpToTheMeasuredBytesWithTheDeepestCallAsATermOfItsOwn) {
    // By hand: 12 · 16 + 0 = 192, and 14 999 · 48 + 12 = 719 964.
    for (const comparison::MethodStacks& stacks : {kAtThirteen, kUnoptimizedAtFifteenThousand}) {
        const std::string sentence = report::StackSentence(stacks);
        const std::string levels = core::SlovakNumber(stacks.n - 1, 0);
        const std::string formula =
            levels + fake::NoBreakSpaces("~úrovní~×~") +
            core::SlovakNumber(static_cast<double>(stacks.recursionStack.perLevel), 0) +
            fake::NoBreakSpaces("~B + ") +
            core::SlovakNumber(static_cast<double>(stacks.recursionStack.deepestCall), 0) +
            fake::NoBreakSpaces("~B = ") +
            core::SlovakNumber(static_cast<double>(stacks.recursion), 0) +
            fake::NoBreakSpaces("~B");
        EXPECT_NE(sentence.find(formula), std::string::npos) << sentence;
        // This checks the fixtures themselves: a changed n, per-level size or total that no longer
        // fits the other figures fails here. The cast comes before the product, so the product is
        // taken in std::size_t.
        EXPECT_EQ(static_cast<std::size_t>(stacks.n - 1) * stacks.recursionStack.perLevel +
                      stacks.recursionStack.deepestCall,
                  stacks.recursion);
    }
    // Written out as text, because the formula above goes through core::SlovakNumber and would
    // follow any change in how that groups digits.
    EXPECT_NE(report::StackSentence(kUnoptimizedAtFifteenThousand)
                  .find(fake::NoBreakSpaces("rekurzia 14~999~úrovní~×~48~B + 12~B = 719~964~B")),
              std::string::npos);
}

// The own thread has 8 388 608 - 65 536 = 8 323 072 B, room for 520 192 levels of 16 B. That is
// far beyond the program's largest n, so the sentence names 20 000 and not the n the room alone
// would allow.
TEST(StackRoomSentences, SayForEachThreadItsRoomAndTheLargestNWithItsFormula) {
    // 190 000 B hold 11 875 levels of 16 B: n = 11 876.
    EXPECT_EQ(report::StackRoomSentences(kAtThirteen, 190'000),
              fake::NoBreakSpaces(
                  "Hlavnému vláknu, v ktorom počítajú tlačidlá, ostáva na rekurziu 190~000~B "
                  "zásobníka; zmestí sa doň najviac n~=~11~876 (11~875~úrovní~×~16~B + 0~B = "
                  "190~000~B). Vlastnému vláknu porovnania, v ktorom merajú Merať a Kresliť graf, "
                  "ostáva na rekurziu 8~323~072~B zásobníka; zmestí sa doň aj najväčšie n, ktoré "
                  "program berie, n~=~20~000 (19~999~úrovní~×~16~B + 0~B = 319~984~B)."));
}

TEST(StackRoomSentences, ExplainAnNTheMainWindowRefusesAndNameTheNItRefusesItBy) {
    comparison::MethodStacks stacks = kAtThirteen;
    stacks.n = 15'000;
    stacks.recursion = 239'984;
    const std::size_t room = 230'000;
    // With position 0, rfind can match only at the very start, so this asks whether the text
    // begins with these words. 230 000 / 16 = 14 375 levels, hence n = 14 376, below the 15 000
    // asked for.
    EXPECT_EQ(report::StackRoomSentences(stacks, room)
                  .rfind(fake::NoBreakSpaces(
                             "Pri n~=~15~000 by rekurzia potrebovala 14~999~úrovní~×~16~B + 0~B = "
                             "239~984~B, ale hlavnému vláknu, v ktorom počítajú tlačidlá, ostáva "
                             "na ňu len 230~000~B zásobníka; zmestí sa doň najviac n~=~14~376 "
                             "(14~375~úrovní~×~16~B + 0~B = 230~000~B), väčšie n hlavné okno "
                             "odmietne. Vlastnému vláknu"),
                         0),
              0u);
    // The n named is the one the main window's refusal names for that room.
    EXPECT_EQ(core::LargestNThatFits(room, kOptimized), 14'376);
}

// The main thread gets 8 MiB here, enough for the 719 964 B, so the refusal comes from the own
// thread alone. Of its 100 000 B the deepest call takes 12 first; the other 99 988 hold 2 083
// levels of 48 B. One level more would need 100 044 B.
TEST(StackRoomSentences, RefuseOnTheOwnThreadWhatMeratAndKreslitGrafRefuse) {
    comparison::MethodStacks stacks = kUnoptimizedAtFifteenThousand;
    stacks.ownThreadRoom = 100'000;
    const std::string sentences = report::StackRoomSentences(stacks, 8 * kMiB);
    EXPECT_NE(sentences.find(fake::NoBreakSpaces(
                  "ale vlastnému vláknu porovnania, v ktorom merajú Merať a Kresliť graf, ostáva "
                  "na ňu len 100~000~B zásobníka; zmestí sa doň najviac n~=~2~084 "
                  "(2~083~úrovní~×~48~B + 12~B = 99~996~B), väčšie n Merať a Kresliť graf "
                  "odmietnu.")),
              std::string::npos)
        << sentences;
}

TEST(StackRoomSentences, TakeTheLastNThatFitsAndRefuseTheNext) {
    const std::size_t room = 16 * 100;  // exactly 100 levels: n = 101
    // Only n is changed below, and recursion keeps its 192 B. The expected answers therefore
    // depend on n and the terms of the formula, not on the measured total: n = 102 needs 101 · 16
    // = 1 616 B and is refused at 1 600.
    comparison::MethodStacks stacks = kAtThirteen;
    stacks.n = 101;
    EXPECT_EQ(report::StackRoomSentences(stacks, room).rfind("Hlavnému", 0), 0u);
    stacks.n = 102;
    EXPECT_EQ(report::StackRoomSentences(stacks, room).rfind(fake::NoBreakSpaces("Pri n~=~102"), 0),
              0u);
    // n = 1 does not recurse and fits where no level does.
    stacks.n = 1;
    // No levels and 0 B for the deepest call need 0 B, which a room of 0 B still holds.
    EXPECT_EQ(report::StackRoomSentences(stacks, 0).rfind("Hlavnému", 0), 0u);
}

// The loop has no levels, so its three cells for the terms stay empty, but their tabs remain and
// keep its 12 B under the same heading as the recursion's total.
TEST(StackCells, HoldTheTermsOfTheRecursionsFormulaBesideItsBytes) {
    EXPECT_EQ(
        report::TabSeparated(report::StackCells(kUnoptimizedAtFifteenThousand)),
        fake::NoBreakSpaces("metóda\tn\túrovne\tna úroveň (B)\tnajhlbšie volanie (B)\tzásobník "
                            "(B)\tzostavenie\n"
                            "rekurzia\t15~000\t14~999\t48\t12\t719~964\tamd64, "
                            "neoptimalizované\n"
                            "cyklus\t15~000\t\t\t\t12\tamd64, neoptimalizované\n"));
}

}  // namespace
