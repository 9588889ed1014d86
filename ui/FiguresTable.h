#pragma once

#include <QTableWidget>

#include "report/Table.h"

// A read-only table of measured figures, as the clipboard gets them: figures stand to the right,
// the words of the columns that hold words (such as a kind of step) to the left.
class FiguresTable final : public QTableWidget {
    Q_OBJECT

public:
    explicit FiguresTable(const QString& accessibleName, QWidget* parent = nullptr);

    // Filled again only where the table changed, so that a selected cell and a scrolled place
    // stay while the window shows its other tables again.
    void Show(const report::Table& table);

    // As tall as its rows, and no taller: a short table leaves the room below it to the next.
    QSize sizeHint() const override;

private:
    void Fill();

    report::Table shown_;
};
