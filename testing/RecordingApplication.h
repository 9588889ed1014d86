#pragma once

#include <QApplication>
#include <exception>
#include <vector>

#include "platform/ExceptionReport.h"

namespace fake {

// The application object of the widget tests: it keeps every exception that an event
// handler lets escape, where the program's own application would report it.
class RecordingApplication final : public QApplication, public ExceptionHandler {
public:
    RecordingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    static RecordingApplication& Instance() {
        return dynamic_cast<RecordingApplication&>(*QCoreApplication::instance());
    }

    void HandleException(std::exception_ptr exception) override { received.push_back(exception); }

    std::vector<std::exception_ptr> received;
};

}  // namespace fake
