#include "ui/FiguresTable.h"

#include <QHeaderView>
#include <QScrollBar>

#include "platform/FromUtf8.h"

FiguresTable::FiguresTable(const QString& accessibleName, QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys move between the figures; Tab goes on to the next control, rather than
    // through every cell first.
    setTabKeyNavigation(false);
    setAccessibleName(accessibleName);
    verticalHeader()->hide();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    Fill();
}

void FiguresTable::Show(const report::Table& table) {
    if (table == shown_) return;
    shown_ = table;
    Fill();
}

void FiguresTable::Fill() {
    const report::Table& table = shown_;
    clear();
    setColumnCount(static_cast<int>(table.columns.size()));
    setRowCount(static_cast<int>(table.rows.size()));
    for (int column = 0; column < columnCount(); ++column) {
        setHorizontalHeaderItem(
            column,
            new QTableWidgetItem(FromUtf8(table.columns[static_cast<std::size_t>(column)].header)));
    }
    for (int row = 0; row < rowCount(); ++row) {
        const auto& cells = table.rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < columnCount(); ++column) {
            const auto place = static_cast<std::size_t>(column);
            auto* item = new QTableWidgetItem(FromUtf8(cells[place]));
            if (table.columns[place].kind == report::ColumnKind::Figures) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            setItem(row, column, item);
        }
    }
    resizeColumnsToContents();
    updateGeometry();
    // An empty table would be a stop of the Tab key that shows nothing.
    setFocusPolicy(rowCount() > 0 ? Qt::StrongFocus : Qt::NoFocus);
}

QSize FiguresTable::sizeHint() const {
    int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height();
    for (int row = 0; row < rowCount(); ++row) height += rowHeight(row);
    if (horizontalScrollBar()->isVisible() || horizontalHeader()->length() > viewport()->width()) {
        height += horizontalScrollBar()->sizeHint().height();
    }
    return {QTableWidget::sizeHint().width(), height};
}
