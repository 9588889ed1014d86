#pragma once

#include <exception>

// Where an exception that escapes an event handler of ours goes. Qt does not let exceptions
// unwind through its own frames, so our event dispatch catches them and hands them here;
// the application object implements it.
class ExceptionHandler {
public:
    virtual ~ExceptionHandler() = default;
    virtual void HandleException(std::exception_ptr exception) = 0;

protected:
    ExceptionHandler() = default;
    ExceptionHandler(const ExceptionHandler&) = default;
    ExceptionHandler& operator=(const ExceptionHandler&) = default;
};
