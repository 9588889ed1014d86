#include "ErrorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>
#include <QStringList>
#include <QWidget>

namespace {

// The box as plain text, laid out as Windows message boxes copy themselves on Ctrl+C, which
// users of the program know: caption, text and buttons, each between two rules.
QString BoxAsText(const QMessageBox& box) {
    const QString rule = QStringLiteral("---------------------------\n");
    QStringList buttons;
    for (const QAbstractButton* button : box.buttons()) {
        buttons << button->text();
    }
    return rule + box.windowTitle() + u'\n' + rule + box.text() + u'\n' + rule +
           buttons.join(QStringLiteral("   ")) + u'\n' + rule;
}

}  // namespace

void ShowErrorBox(const QString& text, const QString& caption) {
    // A control that holds the mouse would take the clicks meant for the box.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    const QPointer<QWidget> focused = QApplication::focusWidget();

    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    const QShortcut copy(QKeySequence::Copy, &box,
                         [&box] { QGuiApplication::clipboard()->setText(BoxAsText(box)); });
    box.exec();

    // The window that had the focus is not always activated again by the window system.
    if (focused) {
        focused->activateWindow();
        focused->setFocus(Qt::OtherFocusReason);
    }
}
