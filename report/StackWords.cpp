/*
 * Puts the stack use of both methods into Slovak sentences and a table, all from one
 * comparison::MethodStacks. StackSentence explains the measured call, StackRoomSentences sets the
 * recursion's need against the room in each of two threads, and StackCells lists the figures.
 * RoomSentence and LargestText both take their limit from core::LargestNThatFits, so the verdict
 * and the n named agree.
 */
#include "report/StackWords.h"

#include "core/LargestN.h"
#include "core/RecursionStack.h"
#include "core/SlovakNumber.h"
#include "core/UnitText.h"
#include "report/FigureWords.h"
#include "report/StepKindName.h"
#include "report/Terms.h"

namespace report {

namespace {

std::string Bytes(std::size_t bytes) { return core::BytesText(static_cast<double>(bytes)); }

// One of the program's two threads, as a sentence about its stack names it.
struct Thread {
    const char* dative;    // komu? "hlavnému vláknu"
    const char* computes;  // who computes there
    const char* refuses;   // who refuses an n whose recursion does not fit there
};

constexpr Thread kMainThread{"hlavnému vláknu", "počítajú tlačidlá", "hlavné okno odmietne"};
constexpr Thread kOwnThread{"vlastnému vláknu porovnania", "merajú Merať a Kresliť graf",
                            "Merať a Kresliť graf odmietnu"};

// "n = 14 375 (14 374 úrovní × 16 B + 0 B = 229 984 B)": the largest n a room holds.
std::string LargestText(std::size_t room, core::RecursionStack stack) {
    // At 16 B a level and 0 B for the deepest call, a room of 229 990 B holds 14 374 levels, as
    // one more would need 230 000 B; n is then 14 375.
    const std::int32_t largest = core::LargestNThatFits(room, stack);
    const std::string figure =
        NText(largest) + " (" + core::RecursionBytesText(largest, stack) + ")";
    // Here the program's own limit on n, not the room, is what stops it, so "at most" would
    // mislead.
    if (core::RecursionBytes(core::kLargestN, stack) <= room) {
        return "aj najväčšie n, ktoré program berie, " + figure;
    }
    return "najviac " + figure;
}

std::string RoomSentence(const Thread& thread, std::int32_t n, core::RecursionStack stack,
                         std::size_t room) {
    // Kept in lower case with a trailing comma, because it opens one sentence through Capitalized
    // and stands after "ale" in the middle of the other.
    const std::string who = std::string(thread.dative) + ", v ktorom " + thread.computes + ", ";
    const std::string largest = LargestText(room, stack);
    if (n <= core::LargestNThatFits(room, stack)) {
        return Capitalized(who) + "ostáva na " + std::string(kRecursion.accusative) + " " +
               Bytes(room) + " zásobníka; zmestí sa doň " + largest + ".";
    }
    return "Pri " + NText(n) + " by " + std::string(kRecursion.nominative) + " potrebovala " +
           core::RecursionBytesText(n, stack) + ", ale " + who + "ostáva na ňu len " + Bytes(room) +
           " zásobníka; zmestí sa doň " + largest + ", väčšie n " + thread.refuses + ".";
}

}  // namespace

// The recursion's bytes come as a formula, the loop's as one number, since it has no levels. For n
// = 5 the levels are the calls at 5, 4, 3 and 2; the call at 1 is counted apart as the deepest.
std::string StackSentence(const comparison::MethodStacks& stacks) {
    return "Zásobník jedného volania pri " + NText(stacks.n) + " (" + std::string(stacks.build) +
           "), navyše oproti volaniu, ktoré nerobí nič: " + std::string(kRecursion.nominative) +
           " " + core::RecursionBytesText(stacks.n, stacks.recursionStack) + ", " +
           std::string(kLoop.nominative) + " " + Bytes(stacks.loop) +
           ". Úrovne sú volania od n po 2: každé drží svoj rámec, kým sa volanie pod ním "
           "nevráti, preto zásobník " +
           std::string(kRecursion.genitive) + " rastie s n; " +
           Bytes(stacks.recursionStack.deepestCall) +
           " k nim pridáva najhlbšie volanie, pri 1, ktoré už nevolá nič. " +
           Capitalized(std::string(kLoop.nominative)) + " počíta stále na tom istom mieste.";
}

// Both sentences use the same n and recursion figures; only the room differs. The main thread's
// comes from the caller, the other's from the stacks.
std::string StackRoomSentences(const comparison::MethodStacks& stacks, std::size_t mainThreadRoom) {
    return RoomSentence(kMainThread, stacks.n, stacks.recursionStack, mainThreadRoom) + " " +
           RoomSentence(kOwnThread, stacks.n, stacks.recursionStack, stacks.ownThreadRoom);
}

Table StackCells(const comparison::MethodStacks& stacks) {
    const std::string n = core::SlovakNumber(stacks.n, 0);
    const std::string build(stacks.build);
    // Leaves out the unit, which the headers carry as "(B)"; the levels have none.
    const auto figure = [](std::size_t value) {
        return core::SlovakNumber(static_cast<double>(value), 0);
    };
    // The loop has no terms of a formula, but its empty cells have to stay so that its stack and
    // build fall under their own headers.
    return {
        .columns = {WordsColumn("metóda"), FiguresColumn("n"), FiguresColumn("úrovne"),
                    FiguresColumn("na úroveň (B)"), FiguresColumn("najhlbšie volanie (B)"),
                    FiguresColumn("zásobník (B)"), WordsColumn("zostavenie")},
        .rows = {{MethodName(comparison::StepKind::Recursive), n,
                  figure(core::RecursionLevels(stacks.n)), figure(stacks.recursionStack.perLevel),
                  figure(stacks.recursionStack.deepestCall), figure(stacks.recursion), build},
                 {MethodName(comparison::StepKind::Iterative), n, "", "", "", figure(stacks.loop),
                  build}}};
}

}  // namespace report
