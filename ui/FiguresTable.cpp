#include "ui/FiguresTable.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "platform/FromUtf8.h"

FiguresTable::FiguresTable(const QString& accessibleName, std::vector<int> wordColumns,
                           QWidget* parent)
    : QTableWidget(parent), wordColumns_(std::move(wordColumns)) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys move between the figures; Tab goes on to the next control, rather than
    // through every cell first.
    setTabKeyNavigation(false);
    setAccessibleName(accessibleName);
    verticalHeader()->hide();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    Show({});
}

void FiguresTable::Show(const core::TableCells& cells) {
    clear();
    const std::vector<std::string> noHeader;
    const auto& header = cells.empty() ? noHeader : cells.front();
    setColumnCount(static_cast<int>(header.size()));
    setRowCount(cells.empty() ? 0 : static_cast<int>(cells.size()) - 1);
    for (int column = 0; column < columnCount(); ++column) {
        setHorizontalHeaderItem(
            column, new QTableWidgetItem(FromUtf8(header[static_cast<std::size_t>(column)])));
    }
    for (int row = 0; row < rowCount(); ++row) {
        const auto& rowCells = cells[static_cast<std::size_t>(row) + 1];
        for (int column = 0; column < columnCount(); ++column) {
            const std::string& cell = rowCells[static_cast<std::size_t>(column)];
            auto* item = new QTableWidgetItem(FromUtf8(cell));
            if (std::ranges::find(wordColumns_, column) == wordColumns_.end()) {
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
