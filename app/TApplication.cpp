#include "app/TApplication.h"

#include <QIcon>
#include <QLibraryInfo>
#include <utility>

#include "app/ApplicationTitle.h"
#include "app/ErrorBox.h"
#include "platform/ExceptionReport.h"
#include "report/ClosingFullStop.h"

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), title_(ApplicationTitle(applicationFilePath())) {
    setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    // Ties the windows to the installed desktop entry, for the icon and name a desktop shows.
    setDesktopFileName(QStringLiteral("faktorial"));
    // Qt's own words, such as a text box's menu, in the program's language whatever the
    // desktop's. Without Debian's translations they stay English.
    if (qtTexts_.load(QStringLiteral("qtbase_sk"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(&qtTexts_);
    }
    installTranslator(&buttonTexts_);
}

void TApplication::HandleException(std::exception_ptr exception) noexcept {
    ExceptionMessage message = MessageOf(exception);
    message.text = report::WithClosingFullStop(std::move(message.text));
    ShowErrorBox(message, title_);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        PassToApplication(std::current_exception());
        return false;
    }
}
