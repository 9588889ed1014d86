#pragma once

#include <stdexcept>

// A text that is not a number in the form the program accepts.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
