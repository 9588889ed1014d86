#include "report/ComparisonReport.h"

#include <chrono>

#include "core/EConvertError.h"
#include "core/LargestN.h"
#include "core/SlovakNumber.h"
#include "core/StrToInt.h"
#include "core/TabSeparated.h"
#include "report/ChartDescription.h"
#include "report/ChartTable.h"
#include "report/ComparisonTable.h"
#include "report/FigureWords.h"
#include "report/Headline.h"
#include "report/RunsTable.h"
#include "report/RunsWords.h"
#include "report/StackWords.h"
#include "report/StepKindName.h"
#include "report/Terms.h"
#include "report/Verdict.h"

namespace report {
namespace {

// Where the n box does not hold the last verdict's n, as typed: empty where it does.
std::string OutOfDateMark(const ComparisonSession& session) {
    const std::string verdictN = NText(session.Summary()->n);
    if (const auto taken = session.TakenN()) {
        if (*taken == session.Summary()->n) return {};
        return "Tento verdikt platí pre " + verdictN + ", nie pre " + NText(*taken) +
               "; stlačte Merať.\n";
    }
    // A text the box does not take, as typed: its value would be the last one it took.
    const std::string& typed = session.TypedN();
    const bool blank = typed.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
    const std::string inTheBox = blank ? "prázdne pole" : "\u201E" + typed + "\u201C v poli";
    return "Tento verdikt platí pre " + verdictN + ", nie pre " + inTheBox +
           "; opravte n a stlačte Merať.\n";
}

// Below the verdict: what the runs at its n say together, and each method's stack there and
// whether it fits each thread's.
std::vector<std::string> SentencesAfterVerdict(const ComparisonSession& session) {
    const comparison::ComparisonSummary& summary = *session.Summary();
    std::vector<std::string> sentences = RunsSentences(session.Runs(), summary.n);
    // Until a measurement at another n has its verdict, the stack there waits in its table.
    if (const comparison::MethodStacks* stacks = session.Stacks();
        stacks && stacks->n == summary.n) {
        sentences.push_back(StackSentence(*stacks));
        sentences.push_back(StackRoomSentences(*stacks, session.MainThreadRoom()));
    }
    return sentences;
}

std::string Seconds(const comparison::SamplerSettings& sampler) {
    return SecondsText(std::chrono::duration<double>(sampler.budget).count());
}

}  // namespace

std::string AnswerText(const ComparisonSession& session) {
    const std::string notice = session.Notice().empty() ? "" : session.Notice() + '\n';
    if (!session.Summary()) {
        return notice + FirstWords(session.VerdictSettings(), session.ThoroughSettings());
    }
    return notice + OutOfDateMark(session) + HeadlineText(*session.Summary(), session.Stacks());
}

std::string DetailsText(const ComparisonSession& session) {
    if (!session.Summary()) return {};
    std::string details = VerdictText(*session.Summary());
    for (const std::string& sentence : SentencesAfterVerdict(session)) details += '\n' + sentence;
    return details;
}

std::string DescriptionText(const ComparisonSession& session) {
    std::string description = AnswerText(session);
    if (!session.Summary()) return description;
    for (const std::string& sentence : BreakdownSentences(*session.Summary())) {
        description += '\n' + sentence;
    }
    return description + '\n' + DetailsText(session);
}

SessionTables TablesOf(const ComparisonSession& session) {
    SessionTables tables;
    if (const auto& summary = session.Summary()) {
        tables.comparison = ComparisonCells(*summary);
        tables.runs = RunsCells(session.Runs());
    }
    if (const comparison::MethodStacks* stacks = session.Stacks()) {
        tables.stacks = StackCells(*stacks);
    }
    if (session.Charted()) {
        for (const chart::ChartQuantity quantity :
             {chart::ChartQuantity::Time, chart::ChartQuantity::Stack}) {
            *chart::ForQuantity(quantity, &tables.timeChart, &tables.stackChart) =
                ChartCells(quantity, session.Points(quantity));
        }
    }
    return tables;
}

std::string CopiedText(const ComparisonSession& session) {
    const SessionTables tables = TablesOf(session);
    std::string text;
    if (const auto& summary = session.Summary()) {
        text += HeadlineText(*summary, session.Stacks()) + '\n';
        for (const std::string& sentence : BreakdownSentences(*summary)) text += sentence + '\n';
        // The verdict's figures, to paste into a spreadsheet, then its sentences.
        text += '\n' + TabSeparated(tables.comparison) + '\n' + VerdictText(*summary) + '\n';
        for (const std::string& sentence : SentencesAfterVerdict(session)) text += sentence + '\n';
        text += '\n';
        text += TabSeparated(tables.runs);
    }
    if (session.Stacks()) {
        if (!text.empty()) text += '\n';
        text += TabSeparated(tables.stacks);
    }
    // Each chart's figures below what its description says of them: whether it is whole, its
    // slopes and its lesson.
    for (const chart::ChartQuantity quantity :
         {chart::ChartQuantity::Stack, chart::ChartQuantity::Time}) {
        const auto points = session.Points(quantity);
        if (points.empty()) continue;
        if (!text.empty()) text += '\n';
        text += ChartDescription(quantity, points, session.Incomplete(quantity)) + '\n';
        text += TabSeparated(*chart::ForQuantity(quantity, &tables.timeChart, &tables.stackChart));
    }
    return text;
}

std::string FirstWords(const comparison::SamplerSettings& verdict,
                       const comparison::SamplerSettings& thorough) {
    const auto named = [](comparison::StepKind kind) {
        return StepKindName(kind, &Term::accusative);
    };
    const std::string recursion(kRecursion.genitive);
    const std::string loop(kLoop.genitive);
    return "Stlačte Merať: program zmeria, koľko zásobníka zaberie volanie " + recursion +
           " a volanie " + loop + "; potom bude asi " + Seconds(verdict) + " opakovať " +
           std::string(kRound.plural) + ", v ktorých raz zmeria " +
           named(comparison::StepKind::Recursive) + ", " + named(comparison::StepKind::Iterative) +
           ", " + named(comparison::StepKind::LookedUp) + ", " +
           named(comparison::StepKind::BareRecursion) + " aj " +
           named(comparison::StepKind::BareLoop) +
           ", a povie, ktorá metóda vypočíta n! rýchlejšie a o koľko. Procesor sám mení svoj "
           "stav na desiatky sekúnd, a s ním aj výsledok: „dôkladne“ meria " +
           Seconds(thorough) +
           ", aby ich zastihol viac. Kresliť graf zmeria, ako s n rastie "
           "zásobník " +
           recursion + " a " + loop + " a čas " + std::string(kStep.pluralGenitive) + ".";
}

StartingN StartingNOf(std::string_view typed) {
    constexpr std::int32_t kAdvisedN = 13;
    const auto advised = [](const std::string& why) {
        return StartingN{kAdvisedN, "Porovnanie začína pri " + NText(kAdvisedN) + ": " + why + "."};
    };
    std::int32_t n = 0;
    try {
        n = StrToInt(typed);
    } catch (const EConvertError&) {
        return advised("v poli n hlavného okna nie je celé číslo");
    }
    if (n >= 1 && n <= core::kLargestN) return {n, {}};
    return advised(NText(n) + " z hlavného okna nie je od 1 do " +
                   core::SlovakNumber(core::kLargestN, 0));
}

std::string RefusedBoxNotice(std::string_view box, std::int32_t smallest, std::int32_t largest,
                             std::string_view button) {
    return "Pole \u201E" + std::string(box) + "\u201C berie celé číslo od " +
           core::SlovakNumber(smallest, 0) + " do " + core::SlovakNumber(largest, 0) +
           "; opravte ho a " + "stlačte " + std::string(button) + " znova.";
}

}  // namespace report
