#include "report/StackWords.h"

#include <algorithm>

#include "core/LargestN.h"
#include "core/SlovakNumber.h"
#include "report/ByteLabels.h"
#include "report/FigureWords.h"
#include "report/StepKindName.h"

namespace core {

namespace {

std::string PerLevel(std::size_t bytes) { return PerLevelText(static_cast<double>(bytes)); }

std::string Bytes(std::size_t bytes) { return BytesText(static_cast<double>(bytes)); }

// Follows "Hlavnému " or "hlavnému ".
constexpr const char* kMainThreadHas = "vláknu, v ktorom počítajú tlačidlá, ostáva na rekurziu";

}  // namespace

std::string StackSentence(const MethodStacks& stacks) {
    return std::string("Zásobník jedného volania pri ") + NText(stacks.n) + " (" +
           std::string(stacks.build) + "): rekurzia " + Bytes(stacks.recursion) + " (" +
           PerLevel(stacks.recursionPerLevel) + "), cyklus " + Bytes(stacks.loop) +
           ", navyše oproti volaniu, ktoré nerobí nič. Rekurzia drží rámec každej úrovne, kým "
           "sa najhlbšie volanie nevráti, preto jej zásobník rastie s n; cyklus počíta stále na "
           "tom istom mieste.";
}

std::string MainThreadStackSentence(std::int32_t n, std::size_t bytesPerLevel,
                                    std::size_t mainThreadStackLeft) {
    const std::size_t room = StackForRecursion(mainThreadStackLeft);
    const std::size_t fits = LevelsThatFit(mainThreadStackLeft, bytesPerLevel);
    if (RecursionFits(n, fits)) {
        // n = 1, which does not recurse, fits where no level does.
        std::string text = std::string("Hlavnému ") + kMainThreadHas + " " + Bytes(room) +
                           " zásobníka; pri " + PerLevel(bytesPerLevel) + " sa doň zmestí do " +
                           NText(static_cast<double>(std::max<std::size_t>(fits, 1)));
        if (fits > static_cast<std::size_t>(kLargestN)) {
            text += " (program berie najviac " + NText(kLargestN) + ")";
        }
        return text + ".";
    }
    return std::string("Pri ") + NText(n) + " by rekurzia potrebovala " + SlovakNumber(n, 0) +
           kNoBreak + "\u00D7" + kNoBreak + Bytes(bytesPerLevel) + " = " +
           Bytes(static_cast<std::size_t>(n) * bytesPerLevel) + ", ale hlavnému " + kMainThreadHas +
           " len " + Bytes(room) +
           " zásobníka: hlavné okno také n odmietne; najväčšie n, ktoré tam obe metódy počítajú, "
           "je " +
           SlovakNumber(LargestNThatFits(fits), 0) + ".";
}

TableCells StackCells(const MethodStacks& stacks) {
    const std::string n = SlovakNumber(stacks.n, 0);
    const std::string build(stacks.build);
    return {{"metóda", "n", "zásobník (B)", "na úroveň (B)", "zostavenie"},
            {std::string(StepKindName(StepKind::Recursive)), n,
             SlovakNumber(static_cast<double>(stacks.recursion), 0),
             SlovakNumber(static_cast<double>(stacks.recursionPerLevel), 0), build},
            {std::string(StepKindName(StepKind::Iterative)), n,
             SlovakNumber(static_cast<double>(stacks.loop), 0), "", build}};
}

}  // namespace core
