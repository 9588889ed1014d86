#pragma once

#include <exception>
#include <string>

// What an exception says: what() of a std::exception, a fixed text for anything else.
std::string MessageOf(std::exception_ptr exception);
