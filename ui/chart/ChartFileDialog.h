#pragma once

#include <QFileDialog>

// Asks where to save a chart as PNG: Qt's own file dialog in saving mode, which adds ".png" to
// a name typed without an extension before it asks whether to replace a file of that name. A
// name with a control character in it, such as a pasted line break, it refuses in the error
// box (core::EControlInFileName) and stays open, so that the user can choose another.
class ChartFileDialog final : public QFileDialog {
    Q_OBJECT

public:
    explicit ChartFileDialog(QWidget* parent);

    void accept() override;
};
