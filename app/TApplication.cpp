#include "TApplication.h"

#include <QIcon>
#include <utility>

#include "ApplicationTitle.h"
#include "ClosingFullStop.h"
#include "ErrorBox.h"
#include "ExceptionMessage.h"

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), title_(ApplicationTitle(applicationFilePath())) {
    setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    // Ties the windows to the installed desktop entry, for the icon and name a desktop shows.
    setDesktopFileName(QStringLiteral("faktorial"));
}

void TApplication::HandleException(std::exception_ptr exception) noexcept {
    ExceptionMessage message = MessageOf(exception);
    message.text = WithClosingFullStop(std::move(message.text));
    ShowErrorBox(message, title_);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}
