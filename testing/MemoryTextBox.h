#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/InMemoryTextBox.h"
#include "core/TextBox.h"

namespace fake {

// The measuring step's own box in memory, counting what is done to it: the reads, the writes
// asked for, and the writes that changed its text.
class MemoryTextBox final {
public:
    explicit MemoryTextBox(std::string text = {}) : box_(std::move(text)) {}

    std::string_view Utf8Text() const {
        ++reads;
        return box_.Utf8Text();
    }

    void UpdateUtf8Text(std::string_view text) {
        ++writes;
        const std::string before(box_.Utf8Text());
        box_.UpdateUtf8Text(text);
        if (box_.Utf8Text() != before) ++changes;
    }

    mutable int reads = 0;
    int writes = 0;
    int changes = 0;

private:
    core::InMemoryTextBox box_;
};

static_assert(core::TextBox<MemoryTextBox>);

}  // namespace fake
