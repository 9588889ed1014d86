#pragma once

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <functional>
#include <optional>
#include <ostream>
#include <utility>

#include "app/ErrorBox.h"

// Failures print texts readably.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

// Where each character of the document is drawn: its line, then its place on the line, so
// that comparing two places compares what is read first.
inline QList<std::pair<int, qreal>> DrawnPlaces(const QTextDocument& document) {
    QList<std::pair<int, qreal>> places;
    int lineNumber = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout& layout = *block.layout();
        for (int index = 0; index < layout.lineCount(); ++index, ++lineNumber) {
            const QTextLine line = layout.lineAt(index);
            for (int inBlock = line.textStart(); inBlock < line.textStart() + line.textLength();
                 ++inBlock) {
                places.emplace_back(lineNumber, line.cursorToX(inBlock));
            }
        }
        places.emplace_back(lineNumber, 0.0);  // the block's end
    }
    return places;
}

// Empty when the shown message reads in the program's order: its own characters from left to
// right, line by line, and whatever stands between the two isolates, the quoted input, within
// the quotes around them. Otherwise says what is out of place.
inline QString OrderProblem(const QTextDocument& document) {
    const QString text = document.toPlainText();
    const auto isolateBegin = static_cast<int>(text.indexOf(QChar(0x2068)));
    const auto isolateEnd = static_cast<int>(text.lastIndexOf(QChar(0x2069)));
    const bool quotes = isolateBegin > 0 && isolateEnd > isolateBegin;
    const auto places = DrawnPlaces(document);
    const auto own = [&](int position) {
        return !quotes || position < isolateBegin || position > isolateEnd;
    };
    int previous = -1;
    for (int position = 0; position < text.size(); ++position) {
        if (!own(position)) continue;
        if (previous >= 0 && places[previous] >= places[position]) {
            return QStringLiteral("'%1' is drawn before '%2'").arg(text[position], text[previous]);
        }
        previous = position;
    }
    for (int position = isolateBegin + 1; quotes && position < isolateEnd; ++position) {
        if (places[position] < places[isolateBegin - 1] ||
            places[position] > places[isolateEnd + 1]) {
            return QStringLiteral("'%1' of the input is drawn outside the quotes")
                .arg(text[position]);
        }
    }
    return {};
}

inline int LineCount(const QTextDocument& document) {
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        lines += block.layout()->lineCount();
    }
    return lines;
}

// The texts of the document's pieces set apart as marks, one after the other.
inline QString MarksIn(const QTextDocument& document) {
    QString marks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            if (piece.fragment().charFormat().boolProperty(kMarkProperty)) {
                marks += piece.fragment().text();
            }
        }
    }
    return marks;
}

// What the user saw in an error box.
struct ShownErrorBox {
    QString caption;
    QString message;       // exactly as the box holds it
    QString shown;         // what its text area shows
    QString marks;         // what of that is set apart as marks of unseen characters
    QString orderProblem;  // see OrderProblem
    int lineCount = 0;     // of the shown text as the text area lays it out
    bool criticalIcon = false;
    int buttonCount = 0;
    Qt::WindowModality modality = Qt::NonModal;
    QPointer<QWidget> mouseGrabber;
    QString copied;  // what Ctrl+C on the box put on the clipboard
    QRect frame;     // the box on the screen, frame included
    QRect okButton;  // the OK button on the screen
    QRect screenArea;
    QAccessible::Role role = QAccessible::NoRole;  // as assistive technology meets it
    QString accessibleName;
    QString accessibleDescription;
    bool okFocused = false;
};

// Stands in for the user: from the moment it is made, waits for the next error box to become
// active, notes what it shows, copies it with Ctrl+C and presses Enter on it, as a user takes in
// the box and dismisses it; before Enter, it does whatever else it was asked to on the box. A
// box that does not become active within the patience fails the test and is closed, so that
// the test ends.
class ErrorBoxUser {
public:
    explicit ErrorBoxUser(int patienceMs = 10'000, std::function<void(ErrorBox&)> alsoDo = {})
        : patienceMs_(patienceMs), alsoDo_(std::move(alsoDo)) {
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
        const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        const QTextDocument& document = *box->TextArea().document();
        seen_ = ShownErrorBox{
            box->windowTitle(),
            box->Message(),
            document.toPlainText(),
            MarksIn(document),
            OrderProblem(document),
            document.documentLayout()->documentSize().height() > 0 ? LineCount(document) : 0,
            box->Icon().pixmap().toImage() == critical,
            static_cast<int>(box->findChildren<QPushButton*>().size()),
            box->windowModality(),
            QWidget::mouseGrabber(),
            QGuiApplication::clipboard()->text(),
            box->frameGeometry(),
            QRect(ok.mapToGlobal(QPoint(0, 0)), ok.size()),
            box->screen()->availableGeometry(),
            accessible->role(),
            accessible->text(QAccessible::Name),
            accessible->text(QAccessible::Description),
            QApplication::focusWidget() == &ok};
        if (alsoDo_) alsoDo_(*box);
        QTest::keyClick(box, Qt::Key_Return);
    }

    int patienceMs_;
    std::function<void(ErrorBox&)> alsoDo_;
    QElapsedTimer waited_;
    QTimer poll_;
    std::optional<ShownErrorBox> seen_;
};
