#pragma once

#include <QTableWidget>
#include <vector>

#include "core/TabSeparated.h"

// A read-only table of measured figures, as the clipboard gets them: the first row is the
// header; figures stand to the right, the words of the columns named at construction (such as
// a kind of step) to the left.
class FiguresTable final : public QTableWidget {
    Q_OBJECT

public:
    FiguresTable(const QString& accessibleName, std::vector<int> wordColumns,
                 QWidget* parent = nullptr);

    void Show(const core::TableCells& cells);

    // As tall as its rows, and no taller: a short table leaves the room below it to the next.
    QSize sizeHint() const override;

private:
    std::vector<int> wordColumns_;
};
