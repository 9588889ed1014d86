#include "report/StackWords.h"

#include <algorithm>

#include "core/LargestN.h"
#include "core/SlovakNumber.h"
#include "report/ByteLabels.h"
#include "report/FigureWords.h"
#include "report/StepKindName.h"
#include "report/Terms.h"

namespace core {

namespace {

std::string PerLevel(std::size_t bytes) { return PerLevelText(static_cast<double>(bytes)); }

std::string Bytes(std::size_t bytes) { return BytesText(static_cast<double>(bytes)); }

// Follows "Hlavnému " or "hlavnému ".
std::string MainThreadHas() {
    return "vláknu, v ktorom počítajú tlačidlá, ostáva na " + std::string(kRecursion.accusative);
}

}  // namespace

std::string StackSentence(const MethodStacks& stacks) {
    const std::string recursion(kRecursion.nominative);
    const std::string loop(kLoop.nominative);
    return std::string("Zásobník jedného volania pri ") + NText(stacks.n) + " (" +
           std::string(stacks.build) + "): " + recursion + " " + Bytes(stacks.recursion) + " (" +
           PerLevel(stacks.recursionPerLevel) + "), " + loop + " " + Bytes(stacks.loop) +
           ", navyše oproti volaniu, ktoré nerobí nič. Zásobník " +
           std::string(kRecursion.genitive) + " rastie s n, lebo " + recursion +
           " drží rámec každej úrovne, kým sa najhlbšie volanie nevráti; " + loop +
           " počíta stále na tom istom mieste.";
}

std::string MainThreadStackSentence(std::int32_t n, std::size_t bytesPerLevel,
                                    std::size_t mainThreadStackLeft) {
    const std::size_t room = StackForRecursion(mainThreadStackLeft);
    const std::size_t fits = LevelsThatFit(mainThreadStackLeft, bytesPerLevel);
    if (RecursionFits(n, fits)) {
        // n = 1, which does not recurse, fits where no level does.
        std::string text = std::string("Hlavnému ") + MainThreadHas() + " " + Bytes(room) +
                           " zásobníka; pri " + PerLevel(bytesPerLevel) + " sa doň zmestí do " +
                           NText(static_cast<double>(std::max<std::size_t>(fits, 1)));
        if (fits > static_cast<std::size_t>(kLargestN)) {
            text += " (program berie najviac " + NText(kLargestN) + ")";
        }
        return text + ".";
    }
    return std::string("Pri ") + NText(n) + " by " + std::string(kRecursion.nominative) +
           " potrebovala " + SlovakNumber(n, 0) + kNoBreak + "\u00D7" + kNoBreak +
           Bytes(bytesPerLevel) + " = " + Bytes(static_cast<std::size_t>(n) * bytesPerLevel) +
           ", ale hlavnému " + MainThreadHas() + " len " + Bytes(room) +
           " zásobníka: hlavné okno také n odmietne; najväčšie n, ktoré tam obe metódy počítajú, "
           "je " +
           SlovakNumber(LargestNThatFits(fits), 0) + ".";
}

TableCells StackCells(const MethodStacks& stacks) {
    const std::string n = SlovakNumber(stacks.n, 0);
    const std::string build(stacks.build);
    return {
        {"metóda", "n", "zásobník (B)", "na úroveň (B)", "zostavenie"},
        {MethodName(StepKind::Recursive), n, SlovakNumber(static_cast<double>(stacks.recursion), 0),
         SlovakNumber(static_cast<double>(stacks.recursionPerLevel), 0), build},
        {MethodName(StepKind::Iterative), n, SlovakNumber(static_cast<double>(stacks.loop), 0), "",
         build}};
}

}  // namespace core
