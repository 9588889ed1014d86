#include "platform/ExceptionReport.h"

#include <QCoreApplication>
#include <QtGlobal>

#include "core/EQuotesText.h"

ExceptionMessage MessageOf(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const EQuotesText& error) {
        const std::string_view message = error.Message();
        return {std::string(message),
                static_cast<std::size_t>(error.Quoted().data() - message.data()),
                error.Quoted().size()};
    } catch (const std::exception& error) {
        return {error.what()};
    } catch (...) {
        return {"Výnimka neznámeho typu"};
    }
}

void PassToApplication(std::exception_ptr exception) {
    if (auto* handler = dynamic_cast<ExceptionHandler*>(QCoreApplication::instance())) {
        handler->HandleException(exception);
        return;
    }
    qFatal("An event handler failed and the application object handles no exceptions: %s",
           MessageOf(exception).text.c_str());
}
