#pragma once

#include <QTableWidget>

#include "report/Table.h"

// A read-only table of measured figures, as the clipboard gets them: figures stand to the right,
// the words of the columns that hold words (such as a kind of step) to the left.
class FiguresTable final : public QTableWidget {
    Q_OBJECT

public:
    explicit FiguresTable(const QString& accessibleName, QWidget* parent = nullptr);

    void Show(const report::Table& table);

    // As tall as its rows, and no taller: a short table leaves the room below it to the next.
    QSize sizeHint() const override;
};
