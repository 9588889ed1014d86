#pragma once

#include <string>
#include <string_view>

#include "core/SameText.h"
#include "core/TextBox.h"

// A box held in memory that counts what is done to it.
class MemoryTextBox final {
public:
    explicit MemoryTextBox(std::string text = {}) : text_(std::move(text)) {}

    std::string_view Utf8Text() const {
        ++reads;
        return text_;
    }

    void UpdateUtf8Text(std::string_view text) {
        ++writes;
        if (!core::SameText(text, text_)) {
            text_ = text;
            ++changes;
        }
    }

    mutable int reads = 0;
    int writes = 0;
    int changes = 0;

private:
    std::string text_;
};

static_assert(core::TextBox<MemoryTextBox>);
