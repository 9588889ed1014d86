#pragma once

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <optional>

// What the user saw in an error box.
struct ShownErrorBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    qsizetype buttonCount = 0;
    Qt::WindowModality modality = Qt::NonModal;
    QPointer<QWidget> mouseGrabber;
    QString copied;  // what Ctrl+C on the box put on the clipboard
};

// Stands in for the user: from the moment it is made, waits for the next modal message box to
// become active, notes what it shows, copies it with Ctrl+C and presses Enter on it, as a user
// takes in the box and dismisses it.
class ErrorBoxUser {
public:
    ErrorBoxUser() {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { DismissBoxIfShown(); });
        poll_.start();
    }

    // The box seen, or nothing if none has been shown yet.
    const std::optional<ShownErrorBox>& Seen() const { return seen_; }

private:
    void DismissBoxIfShown() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Keys reach the box only once it is the active window, as for a real user.
        if (box == nullptr || !box->isActiveWindow()) return;
        poll_.stop();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        seen_ = ShownErrorBox{box->windowTitle(),
                              box->text(),
                              box->icon(),
                              box->standardButtons(),
                              box->buttons().size(),
                              box->windowModality(),
                              QWidget::mouseGrabber(),
                              QGuiApplication::clipboard()->text()};
        QTest::keyClick(box, Qt::Key_Return);
    }

    QTimer poll_;
    std::optional<ShownErrorBox> seen_;
};
