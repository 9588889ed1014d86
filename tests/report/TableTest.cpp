/*
 * Checks that the tables built for the comparison, the stack, the runs and the chart declare their
 * columns truthfully as words or figures. A parameterized test builds each table, reads the
 * declared kind of a column and holds the cells below to it. A separate test covers how a table
 * becomes rows of cells and tab-separated text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "comparison/KindPoint.h"
#include "report/ChartTable.h"
#include "report/ComparisonTable.h"
#include "report/RunsTable.h"
#include "report/StackWords.h"
#include "report/Table.h"
#include "testing/RunRecords.h"
#include "tests/report/ComparisonFixture.h"

namespace {

// Whether a cell is a figure as core::SlovakNumber writes it (a time of day too), the sign of
// none, or empty.
bool IsFigure(std::string cell) {
    // These marks take several bytes in UTF-8, so they are removed whole; the byte-wise search
    // below could not allow them as single characters. A lone en dash leaves an empty cell, which
    // counts as a figure.
    for (const std::string_view apart : {"\u00A0", "\u2212", "\u2013"}) {
        for (auto place = cell.find(apart); place != std::string::npos; place = cell.find(apart)) {
            cell.erase(place, apart.size());
        }
    }
    return cell.find_first_not_of("0123456789,:") == std::string::npos;
}

// The table is made by a callable, so it is built when the test runs and not while the cases are
// registered.
struct Made {
    const char* name;
    std::function<report::Table()> table;
    // Headers of the word columns from left to right; the order is compared too.
    std::vector<std::string> wordColumns;
};

void PrintTo(const Made& made, std::ostream* out) { *out << made.name; }

class Tables : public testing::TestWithParam<Made> {};

// The window lines each column up by its kind: a column of figures holds nothing else, and a
// column of words is the one named so.
TEST_P(Tables, SayOfEachColumnWhetherItHoldsWordsOrFigures) {
    const report::Table table = GetParam().table();
    // Without rows the checks on cells would pass with nothing looked at.
    ASSERT_FALSE(table.rows.empty());
    std::vector<std::string> words;
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
        const report::Column& kind = table.columns[column];
        if (kind.kind == report::ColumnKind::Words) words.push_back(kind.header);
        for (const auto& row : table.rows) {
            // Asserted before the cell is read, because a short row would be indexed past its end.
            ASSERT_EQ(row.size(), table.columns.size()) << kind.header;
            if (kind.kind == report::ColumnKind::Figures) {
                EXPECT_TRUE(IsFigure(row[column])) << kind.header << ": " << row[column];
            }
        }
    }
    EXPECT_EQ(words, GetParam().wordColumns);
}

// The runs include one without a ratio, so that dashes are tried in figure columns. The chart's
// table is expected to have no word column at all.
INSTANTIATE_TEST_SUITE_P(
    Each, Tables,
    testing::Values(Made{"Comparison",
                         [] { return report::ComparisonCells(fake::AtThirteen()); },
                         {"druh", "meranie"}},
                    Made{"Stack",
                         [] { return report::StackCells(fake::StacksAt(13)); },
                         {"metóda", "zostavenie"}},
                    Made{"Runs",
                         [] {
                             const std::vector<comparison::RunRecord> runs{
                                 fake::RunAt(13, 1.9, 0.01), fake::WithoutRatio(20000)};
                             return report::RunsCells(runs);
                         },
                         {"meranie"}},
                    Made{"ChartOfStack",
                         [] {
                             const std::vector<comparison::KindPoint> points{comparison::StackPoint(
                                 fake::StacksAt(7), comparison::StepKind::Recursive)};
                             return report::ChartCells(chart::ChartQuantity::Stack, points);
                         },
                         {}}),
    [](const auto& made) { return std::string(made.param.name); });

TEST(Table, GivesTheHeaderRowFirstAndTabSeparatesEveryRow) {
    // The header is kept in the columns, apart from the rows, and joins them when the cells are
    // made. In the text the last row ends with a newline as well.
    const report::Table table{.columns = {report::WordsColumn("druh"), report::FiguresColumn("n")},
                              .rows = {{"a", "1"}, {"b", "2"}}};
    EXPECT_EQ(table.Cells(), (core::TableCells{{"druh", "n"}, {"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(report::TabSeparated(table), "druh\tn\na\t1\nb\t2\n");
}

}  // namespace
