#pragma once

#include <string>
#include <string_view>

#include "core/SameText.h"
#include "core/TextBox.h"

namespace core {

// A box held in memory, for measuring the step away from any window. It writes as the
// window's boxes do: only a changed text, so a repeated result costs a comparison.
class InMemoryTextBox final {
public:
    explicit InMemoryTextBox(std::string text = {}) : text_(std::move(text)) {}

    std::string_view Utf8Text() const { return text_; }

    void UpdateUtf8Text(std::string_view text) {
        if (!SameText(text, text_)) {
            text_ = text;
        }
    }

private:
    std::string text_;
};

static_assert(TextBox<InMemoryTextBox>);

}  // namespace core
