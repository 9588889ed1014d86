#pragma once

#include <QDialog>
#include <QString>
#include <QTextFormat>

#include "platform/ExceptionReport.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QScreen;
class QTextEdit;

// The character format property that sets a mark (see ShownMessage) apart from the text.
inline constexpr int kMarkProperty = QTextFormat::UserProperty;

// A modal box that reports a failure: the stop icon, the message and one OK button. Modal to the
// window it is given, so that the others stay usable (the comparison can be stopped while the
// main window reports a failed press); to the whole program where it is given none.
//
// The message is plain text, never markup, and what it quotes of the user's input is shown as
// it came (see ShownMessage). The box fits the available area of the screen it is made for: a
// message too long for that wraps anywhere, not only at spaces, and scrolls inside the box.
// Ctrl+C copies the caption, the exact message and the button, as Windows message boxes do.
//
// Assistive technology meets it as a standard message box: an alert whose description is the
// message as shown; the arrow, page, Home and End keys scroll the message while OK keeps the
// focus.
class ErrorBox final : public QDialog {
    Q_OBJECT

public:
    ErrorBox(const ExceptionMessage& message, const QString& caption, const QScreen& screen,
             QWidget* window);

    // The message exactly as it came.
    const QString& Message() const { return message_; }
    QTextEdit& TextArea() const { return *textArea_; }
    QLabel& Icon() const { return *icon_; }
    QPushButton& OkButton() const;

    // What Ctrl+C copies.
    QString AsText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitTextTo(const QRect& area);

    QString message_;
    QLabel* icon_;
    QTextEdit* textArea_;
    QDialogButtonBox* buttons_;
};

// Shows the box over the active window, modal to it, and returns once the user has dismissed it.
// Any mouse grab is released first, and afterwards the focus is back on the control that had
// it.
void ShowErrorBox(const ExceptionMessage& message, const QString& caption);
