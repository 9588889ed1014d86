#pragma once

#include <QTableWidget>

#include "core/TabSeparated.h"

// A read-only table of measured figures, as the clipboard gets them: the first row is the
// header, numbers stand to the right.
class FiguresTable final : public QTableWidget {
    Q_OBJECT

public:
    FiguresTable(const QString& accessibleName, QWidget* parent = nullptr);

    void Show(const core::TableCells& cells);
};
