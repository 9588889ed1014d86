#pragma once

#include <cstddef>
#include <exception>
#include <string>

// How a failure reaches the user.
//
// Our handlers fail by throwing, but an exception must not unwind through Qt's frames. So each
// place where our code runs under Qt catches everything and hands it to PassToApplication: the
// button's click dispatch (TButton::Click), the application's delivery of every other event
// (TApplication::notify) and the creation of the main window (main). PassToApplication gives it
// to the application object's ExceptionHandler, TApplication, which shows MessageOf(it) in the
// error box and lets the program go on.

// What an exception says, and where that quotes the user's input, so that the input can be
// shown as it came, set apart from the words around it.
struct ExceptionMessage {
    std::string text;  // UTF-8, NUL bytes of a quoted input included
    std::size_t quoteBegin = 0;
    std::size_t quoteLength = 0;  // 0: it quotes nothing, or an empty input
};

// The message of a std::exception, a fixed text for anything else.
ExceptionMessage MessageOf(std::exception_ptr exception);

// What the application object implements to report an exception to the user.
class ExceptionHandler {
public:
    virtual ~ExceptionHandler() = default;
    virtual void HandleException(std::exception_ptr exception) = 0;

protected:
    ExceptionHandler() = default;
    ExceptionHandler(const ExceptionHandler&) = default;
    ExceptionHandler& operator=(const ExceptionHandler&) = default;
};

// The one way in: hands the exception to the application object's ExceptionHandler. An
// application object without one is a programming error that would otherwise lose the failure,
// so the process then stops with the exception's message.
void PassToApplication(std::exception_ptr exception);
