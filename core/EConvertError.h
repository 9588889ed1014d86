#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A text that is not a number in the form the program accepts. The message quotes the text:
// "'<text>' is not a valid integer value".
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(std::string_view text);

    // The whole message. what() is a C string and ends at the first NUL byte of the text.
    std::string_view Message() const noexcept { return message_; }

    // The text as it came, where Message() quotes it.
    std::string_view Quoted() const noexcept { return Message().substr(1, quotedLength_); }

private:
    EConvertError(std::string message, std::size_t quotedLength);

    std::string message_;
    std::size_t quotedLength_;
};
