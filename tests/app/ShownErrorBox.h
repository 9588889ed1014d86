#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <optional>
#include <ostream>

#include "app/ErrorBox.h"

// Failures print texts readably.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

// What the user saw in an error box.
struct ShownErrorBox {
    QString caption;
    QString message;  // exactly as the box holds it
    QString shown;    // what its text area shows
    bool criticalIcon = false;
    int buttonCount = 0;
    Qt::WindowModality modality = Qt::NonModal;
    QPointer<QWidget> mouseGrabber;
    QString copied;  // what Ctrl+C on the box put on the clipboard
    QRect frame;     // the box on the screen, frame included
    QRect okButton;  // the OK button on the screen
    QRect screenArea;
};

// Stands in for the user: from the moment it is made, waits for the next error box to become
// active, notes what it shows, copies it with Ctrl+C and presses Enter on it, as a user takes in
// the box and dismisses it. A box that does not become active within the patience fails the
// test and is closed, so that the test ends.
class ErrorBoxUser {
public:
    explicit ErrorBoxUser(int patienceMs = 10'000) : patienceMs_(patienceMs) {
        waited_.start();
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { DismissBoxIfShown(); });
        poll_.start();
    }

    // The box seen, or nothing if none has been shown yet.
    const std::optional<ShownErrorBox>& Seen() const { return seen_; }

private:
    void DismissBoxIfShown() {
        auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget());
        if (waited_.elapsed() > patienceMs_) {
            poll_.stop();
            ADD_FAILURE() << "no error box became active within " << patienceMs_ << " ms";
            if (box != nullptr) box->reject();
            return;
        }
        // Keys reach the box only once it is the active window, as for a real user.
        if (box == nullptr || !box->isActiveWindow()) return;
        poll_.stop();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        const QPushButton& ok = box->OkButton();
        const QImage critical = box->style()
                                    ->standardIcon(QStyle::SP_MessageBoxCritical)
                                    .pixmap(box->Icon().pixmap().size())
                                    .toImage();
        seen_ = ShownErrorBox{box->windowTitle(),
                              box->Message(),
                              box->TextArea().toPlainText(),
                              box->Icon().pixmap().toImage() == critical,
                              static_cast<int>(box->findChildren<QPushButton*>().size()),
                              box->windowModality(),
                              QWidget::mouseGrabber(),
                              QGuiApplication::clipboard()->text(),
                              box->frameGeometry(),
                              QRect(ok.mapToGlobal(QPoint(0, 0)), ok.size()),
                              box->screen()->availableGeometry()};
        QTest::keyClick(box, Qt::Key_Return);
    }

    int patienceMs_;
    QElapsedTimer waited_;
    QTimer poll_;
    std::optional<ShownErrorBox> seen_;
};
