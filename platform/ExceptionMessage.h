#pragma once

#include <cstddef>
#include <exception>
#include <string>

// What an exception says, and where that quotes the user's input, so that the input can be
// shown as it came, set apart from the words around it.
struct ExceptionMessage {
    std::string text;  // UTF-8, NUL bytes of a quoted input included
    std::size_t quoteBegin = 0;
    std::size_t quoteLength = 0;  // 0: it quotes nothing, or an empty input
};

// The message of a std::exception, a fixed text for anything else.
ExceptionMessage MessageOf(std::exception_ptr exception);
