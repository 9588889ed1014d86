#pragma once

#include <stdexcept>

// A form description that cannot be read, or that names something the program lacks.
class EFormDescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
