#include "PassToApplication.h"

#include <QCoreApplication>
#include <QtGlobal>

#include "ExceptionHandler.h"
#include "ExceptionMessage.h"

void PassToApplication(std::exception_ptr exception) {
    if (auto* handler = dynamic_cast<ExceptionHandler*>(QCoreApplication::instance())) {
        handler->HandleException(exception);
        return;
    }
    qFatal("An event handler failed and the application object handles no exceptions: %s",
           MessageOf(exception).text.c_str());
}
