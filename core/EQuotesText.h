#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// A failure whose message quotes a text from outside the program: what the user typed, a file
// name. The error box shows the quoted part as it came, set apart from the program's words, so
// that nothing in it can reorder, hide or fake them.
class EQuotesText : public std::runtime_error {
public:
    // The whole message. what() is a C string and ends at the first NUL byte of the text.
    std::string_view Message() const noexcept { return message_; }
    // The text as it came, where Message() quotes it.
    std::string_view Quoted() const noexcept { return Message().substr(quoteBegin_, quoteLength_); }

protected:
    // before + quoted + after, with the quoted part remembered.
    EQuotesText(std::string_view before, std::string_view quoted, std::string_view after)
        : EQuotesText(std::string(before).append(quoted).append(after), before.size(),
                      quoted.size()) {}

private:
    EQuotesText(std::string message, std::size_t quoteBegin, std::size_t quoteLength)
        : std::runtime_error(message),
          message_(std::move(message)),
          quoteBegin_(quoteBegin),
          quoteLength_(quoteLength) {}

    std::string message_;
    std::size_t quoteBegin_;
    std::size_t quoteLength_;
};
