#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>
#include <exception>

#include "app/StandardButtonTexts.h"
#include "platform/ExceptionReport.h"

// The application object: the event loop, the program's title and icon, Qt's own texts in
// Slovak, and the one place where every exception that escapes the handling of an event is
// reported, in the error box.
class TApplication final : public QApplication, public ExceptionHandler {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    // The caption of the error box, made from the executable's name.
    const QString& Title() const { return title_; }

    // Shows the exception's message in the error box and returns when the user has dismissed
    // it; the program then goes on. Never throws: its callers stand between Qt's frames.
    void HandleException(std::exception_ptr exception) noexcept override;

    // Delivers the event as Qt does, and reports anything it throws instead of letting it
    // unwind into the event loop.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QString title_;
    QTranslator qtTexts_;
    StandardButtonTexts buttonTexts_;
};
