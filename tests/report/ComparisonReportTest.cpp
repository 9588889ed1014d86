#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "comparison/ComparisonSampler.h"
#include "comparison/MethodStacks.h"
#include "report/ChartTable.h"
#include "report/ComparisonReport.h"
#include "report/ComparisonSession.h"
#include "report/ComparisonTable.h"
#include "report/Headline.h"
#include "report/RunsTable.h"
#include "report/StackWords.h"
#include "report/Verdict.h"
#include "testing/NoBreakSpaces.h"
#include "tests/report/ComparisonFixture.h"

namespace {

using chart::ChartQuantity;
using comparison::StepKind;

constexpr comparison::SamplerSettings kSevenSeconds{.budget = std::chrono::seconds(7)};
constexpr comparison::SamplerSettings kFortyTwoSeconds{.budget = std::chrono::seconds(42)};

// A session that has measured at n = 13 with the box still at 13.
report::ComparisonSession MeasuredAtThirteen() {
    report::ComparisonSession session(kSevenSeconds, kFortyTwoSeconds);
    session.SetBoxN("13", 13);
    session.StartVerdict();
    session.SetStacks(fake::StacksAt(13), 8 * 1024 * 1024);
    session.AddSummary(fake::AtThirteen(), "10:00:00");
    session.Ended(true);
    return session;
}

TEST(ComparisonReport, SaysWhatMeratAndKreslitGrafWillDoBeforeTheFirstVerdict) {
    report::ComparisonSession session(kSevenSeconds, kFortyTwoSeconds);
    const std::string answer = report::AnswerText(session);
    EXPECT_TRUE(answer.starts_with(
        "Stlačte Merať: program zmeria, koľko zásobníka zaberie volanie rekurzie a volanie "
        "cyklu; potom bude asi 7\u00A0s opakovať kolá, v ktorých raz zmeria krok s rekurziou, "))
        << answer;
    EXPECT_NE(answer.find("„dôkladne“ meria 42\u00A0s, aby ich zastihol viac."), std::string::npos)
        << answer;
    EXPECT_TRUE(answer.ends_with("a čas krokov.")) << answer;
    EXPECT_EQ(report::DetailsText(session), "");
    EXPECT_EQ(report::DescriptionText(session), answer);
    EXPECT_EQ(report::CopiedText(session), "");
    EXPECT_FALSE(session.HasFigures());

    // A notice stands above, on a line of its own, until a measurement starts.
    session.SetNotice(report::StartingNOf("trinásť").notice);
    EXPECT_EQ(
        report::AnswerText(session),
        fake::NoBreakSpaces("Porovnanie začína pri n~=~13: v poli n hlavného okna nie je celé "
                            "číslo.\n") +
            answer);
    session.StartVerdict();
    EXPECT_EQ(report::AnswerText(session), answer);
}

TEST(ComparisonReport, SaysWhyABoxsNumberStartsNothing) {
    EXPECT_EQ(report::RefusedBoxNotice("graf do n", 2, 20000, "Kresliť graf"),
              fake::NoBreakSpaces("Pole „graf do n“ berie celé číslo od 2 do 20~000; opravte ho a "
                                  "stlačte Kresliť graf znova."));
}

// The answer first, the statistics in the details, a screen reader gets both and the copy has
// both with the tables.
TEST(ComparisonReport, ShowsAndCopiesTheVerdictFromTheSameWords) {
    const report::ComparisonSession session = MeasuredAtThirteen();
    const std::string answer = report::AnswerText(session);
    const std::string details = report::DetailsText(session);
    EXPECT_EQ(answer, report::HeadlineText(fake::AtThirteen(), session.Stacks()));
    EXPECT_TRUE(answer.starts_with(fake::NoBreakSpaces("Pri n~=~13 vypočíta "))) << answer;
    EXPECT_TRUE(details.starts_with(report::VerdictText(fake::AtThirteen()))) << details;
    EXPECT_NE(details.find(fake::NoBreakSpaces("\nZásobník jedného volania pri n~=~13 (skúšobné)")),
              std::string::npos)
        << details;
    EXPECT_NE(details.find("\nHlavnému vláknu, v ktorom počítajú tlačidlá, "), std::string::npos)
        << details;

    const std::string description = report::DescriptionText(session);
    EXPECT_TRUE(description.starts_with(answer + '\n')) << description;
    EXPECT_NE(description.find("Bez réžie kroku trvá výpočet rekurziou"), std::string::npos)
        << description;
    EXPECT_TRUE(description.ends_with('\n' + details)) << description;

    const std::string copied = report::CopiedText(session);
    EXPECT_TRUE(copied.starts_with(answer + '\n')) << copied;
    // The verdict's table, to paste into a spreadsheet, then its sentences.
    EXPECT_NE(
        copied.find("\n\n" + report::TabSeparated(report::ComparisonCells(fake::AtThirteen())) +
                    '\n' + report::VerdictText(fake::AtThirteen()) + '\n'),
        std::string::npos)
        << copied;
    // The details' sentences after the verdict, a line each.
    EXPECT_NE(copied.find(details.substr(details.find("Zásobník jedného volania"))),
              std::string::npos)
        << copied;
    EXPECT_NE(copied.find("\n\nbeh\tzačiatok\tn\t"), std::string::npos) << copied;
    EXPECT_TRUE(
        copied.ends_with("\n\n" + report::TabSeparated(report::StackCells(fake::StacksAt(13)))))
        << copied;
}

TEST(ComparisonReport, LeavesTheStackAtAnotherNToItsTable) {
    report::ComparisonSession session = MeasuredAtThirteen();
    session.SetStacks(fake::StacksAt(500), 8 * 1024 * 1024);
    EXPECT_EQ(report::DetailsText(session).find("Zásobník jedného volania"), std::string::npos);
    EXPECT_NE(
        report::CopiedText(session).find(fake::NoBreakSpaces("rekurzia\t500\t499\t16\t0\t7~984\t")),
        std::string::npos)
        << report::CopiedText(session);
}

TEST(ComparisonReport, SaysWhatTheRunsAtItsNSayTogether) {
    report::ComparisonSession session = MeasuredAtThirteen();
    session.AddSummary(fake::AtThirteen(), "10:00:05");
    EXPECT_NE(report::DetailsText(session).find(fake::NoBreakSpaces("Spolu 2~behy pri n~=~13:")),
              std::string::npos)
        << report::DetailsText(session);
    EXPECT_NE(report::CopiedText(session).find("\n2\t10:00:05\t13\t60\t"), std::string::npos)
        << report::CopiedText(session);
}

// The verdict is of the n it measured: what the box holds, as typed, where it is not that n.
TEST(ComparisonReport, MarksTheVerdictForWhateverTheBoxHoldsAsTyped) {
    const struct {
        const char* typed;
        std::optional<std::int32_t> taken;
        const char* mark;
    } cases[] = {
        {"2500", 2500, "Tento verdikt platí pre n~=~13, nie pre n~=~2~500; stlačte Merať.\n"},
        {"25000", std::nullopt,
         "Tento verdikt platí pre n~=~13, nie pre „25000“ v poli; opravte n a stlačte Merať.\n"},
        {"", std::nullopt,
         "Tento verdikt platí pre n~=~13, nie pre prázdne pole; opravte n a stlačte Merať.\n"},
        {"  ", std::nullopt, "Tento verdikt platí pre n~=~13, nie pre prázdne pole;"},
        {"0", std::nullopt, "Tento verdikt platí pre n~=~13, nie pre „0“ v poli;"},
        {"13", 13, "Pri n~=~13 "}};
    report::ComparisonSession session = MeasuredAtThirteen();
    session.SetNotice("Upozornenie.");
    for (const auto& tested : cases) {
        session.SetBoxN(tested.typed, tested.taken);
        const std::string answer = report::AnswerText(session);
        EXPECT_TRUE(answer.starts_with("Upozornenie.\n" + fake::NoBreakSpaces(tested.mark)))
            << tested.typed << ": " << answer;
        EXPECT_TRUE(report::DescriptionText(session).starts_with(answer));
        // The copy is of the verdict, whatever the box holds now.
        EXPECT_TRUE(report::CopiedText(session).starts_with(fake::NoBreakSpaces("Pri n~=~13 ")));
    }
}

// Stopped while it measured the stack: both charts say how far they got, the notice says that
// it was the chart that was stopped, and the copy has each chart's words above its figures.
TEST(ComparisonReport, SaysAStoppedChartIsIncompleteAboveItsFigures) {
    report::ComparisonSession session = MeasuredAtThirteen();
    session.StartChart(20);
    for (const std::int32_t n : {1, 2}) {
        for (const StepKind kind : {StepKind::Recursive, StepKind::Iterative}) {
            session.AddPoint(ChartQuantity::Stack, comparison::StackPoint(fake::StacksAt(n), kind));
        }
    }
    session.AddPoint(ChartQuantity::Stack,
                     comparison::StackPoint(fake::StacksAt(3), StepKind::Recursive));
    session.AddPoint(ChartQuantity::Time,
                     {StepKind::LookedUp, {.n = 1, .value = 8.0, .interval = {7.0, 9.0}}});
    session.Ended(false);

    EXPECT_EQ(session.Incomplete(ChartQuantity::Stack), (report::ChartReach{2, 20}));
    EXPECT_EQ(session.Incomplete(ChartQuantity::Time), (report::ChartReach{0, 20}));
    EXPECT_TRUE(report::AnswerText(session).starts_with(fake::NoBreakSpaces(
        "Kreslenie grafu bolo zastavené; neúplné sú graf pamäte (2 z 20 hodnôt n) "
        "a graf času (0 z 20 hodnôt n).\nPri n~=~13 ")))
        << report::AnswerText(session);
    const std::string copied = report::CopiedText(session);
    EXPECT_NE(
        copied.find(fake::NoBreakSpaces("\n\nGraf zásobníka, ktorý zaberie volanie metódy, podľa "
                                        "n od 1 do 3; od 0~B do 32~B. Graf je neúplný: 2 z 20 "
                                        "hodnôt n.")),
        std::string::npos)
        << copied;
    const auto stackFigures =
        copied.find(".\nn\trekurzia (B)\tcyklus (B)\n1\t0\t0\n2\t16\t0\n3\t32\t–\n\n");
    EXPECT_NE(stackFigures, std::string::npos) << copied;
    // The chart of stack first, as it is measured first; then the chart of time.
    EXPECT_GT(copied.find("\nGraf času jedného opakovania podľa n pri n = 1; medián 8,00 ns. Graf "
                          "je neúplný: 0 z 20 hodnôt n."),
              stackFigures)
        << copied;

    // Drawn anew, whole again, and the notice goes; a verdict stopped says nothing of a chart.
    session.StartChart(20);
    EXPECT_FALSE(session.Incomplete(ChartQuantity::Stack).has_value());
    EXPECT_TRUE(report::AnswerText(session).starts_with(fake::NoBreakSpaces("Pri n~=~13 ")));
    session.StartVerdict();
    session.Ended(false);
    EXPECT_TRUE(report::AnswerText(session).starts_with(fake::NoBreakSpaces("Pri n~=~13 ")));
}

// Each table appears with what it holds, and a chart's tables with their columns as soon as a
// chart starts, before its first point.
TEST(ComparisonReport, TabulatesWhatTheSessionHoldsAndNothingBefore) {
    report::ComparisonSession session(kSevenSeconds, kFortyTwoSeconds);
    const report::SessionTables fresh = report::TablesOf(session);
    for (const report::Table* table :
         {&fresh.comparison, &fresh.stacks, &fresh.runs, &fresh.timeChart, &fresh.stackChart}) {
        EXPECT_TRUE(table->columns.empty());
        EXPECT_TRUE(table->rows.empty());
    }

    session.StartChart(20);
    const report::SessionTables started = report::TablesOf(session);
    EXPECT_EQ(started.timeChart, report::ChartCells(ChartQuantity::Time, {}));
    EXPECT_FALSE(started.timeChart.columns.empty());
    EXPECT_TRUE(started.timeChart.rows.empty());
    EXPECT_EQ(started.stackChart, report::ChartCells(ChartQuantity::Stack, {}));
    EXPECT_TRUE(started.comparison.columns.empty());

    // A verdict measured since leaves the chart's tables as they were.
    session.StartVerdict();
    session.SetStacks(fake::StacksAt(13), 8 * 1024 * 1024);
    session.AddSummary(fake::AtThirteen(), "10:00:00");
    session.AddSummary(fake::AtThirteen(), "10:00:05");
    const report::SessionTables measured = report::TablesOf(session);
    EXPECT_EQ(measured.comparison, report::ComparisonCells(fake::AtThirteen()));
    EXPECT_EQ(measured.stacks, report::StackCells(fake::StacksAt(13)));
    EXPECT_EQ(measured.runs, report::RunsCells(session.Runs()));
    EXPECT_EQ(measured.runs.rows.size(), 2U);
    EXPECT_EQ(measured.timeChart, started.timeChart);
}

TEST(ComparisonSession, HasFiguresToCopyOnceAnythingWasMeasured) {
    report::ComparisonSession stacks(kSevenSeconds, kFortyTwoSeconds);
    stacks.SetStacks(fake::StacksAt(13), 0);
    EXPECT_TRUE(stacks.HasFigures());
    EXPECT_NE(report::CopiedText(stacks).find("metóda\tn\túrovne"), std::string::npos);

    report::ComparisonSession chart(kSevenSeconds, kFortyTwoSeconds);
    chart.StartChart(20);
    EXPECT_FALSE(chart.HasFigures());
    chart.AddPoint(ChartQuantity::Time,
                   {StepKind::LookedUp, {.n = 1, .value = 8.0, .interval = {7.0, 9.0}}});
    EXPECT_TRUE(chart.HasFigures());
    EXPECT_TRUE(
        report::CopiedText(chart).starts_with("Graf času jedného opakovania podľa n pri "
                                              "n = 1; medián 8,00\u00A0ns."))
        << report::CopiedText(chart);
}

}  // namespace
