#pragma once

#include <exception>

// Hands an exception that escaped an event handler to the application object's
// ExceptionHandler. An application object without one is a programming error that would
// otherwise lose the failure, so the process stops with the exception's message.
void PassToApplication(std::exception_ptr exception);
