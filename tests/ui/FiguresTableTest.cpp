#include <gtest/gtest.h>

#include "report/Table.h"
#include "ui/FiguresTable.h"

namespace {

report::Table Runs(int count) {
    report::Table table{.columns = {report::FiguresColumn("beh"), report::WordsColumn("meranie")}};
    for (int run = 1; run <= count; ++run) table.rows.push_back({std::to_string(run), "dokončené"});
    return table;
}

// The window shows all its tables again as any of them changes: a table that did not change
// keeps the cell the user selected.
TEST(FiguresTable, KeepsTheSelectedCellWhereTheTableIsShownAgainUnchanged) {
    FiguresTable table(QStringLiteral("Behy merania"));
    table.Show(Runs(3));
    table.setCurrentCell(2, 1);
    table.Show(Runs(3));
    EXPECT_EQ(table.currentRow(), 2);
    EXPECT_EQ(table.currentColumn(), 1);

    table.Show(Runs(4));
    EXPECT_EQ(table.rowCount(), 4);
    EXPECT_EQ(table.item(3, 0)->text(), QStringLiteral("4"));
    EXPECT_EQ(table.item(3, 0)->textAlignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(table.focusPolicy(), Qt::StrongFocus);

    table.Show({});
    EXPECT_EQ(table.columnCount(), 0);
    EXPECT_EQ(table.focusPolicy(), Qt::NoFocus);
}

}  // namespace
