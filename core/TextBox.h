#pragma once

#include <string_view>

// A box whose text a timed run reads and writes; the window's boxes and in-memory test
// boxes both provide it. Texts are UTF-8 bytes.
class TextBox {
public:
    virtual ~TextBox() = default;

    // The whole current text; valid until the box's text next changes.
    virtual std::string_view Text() const = 0;

    // Replaces the text only when it differs byte for byte, so that rewriting the same
    // text costs a comparison and notifies nobody.
    virtual void SetText(std::string_view text) = 0;

protected:
    TextBox() = default;
    TextBox(const TextBox&) = default;
    TextBox& operator=(const TextBox&) = default;
};
