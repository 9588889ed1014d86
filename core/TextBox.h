#pragma once

#include <concepts>
#include <string_view>

namespace core {

// A box whose text a timed run reads and writes: the window's boxes and in-memory test boxes.
// Texts are UTF-8 bytes.
//
// Utf8Text() is the whole current text, valid until the box's text next changes.
// UpdateUtf8Text(text) replaces the text only when it differs byte for byte, so that rewriting
// the same text costs a comparison and notifies nobody.
template <class Box>
concept TextBox = requires(const Box& box, Box& writable, std::string_view text) {
    { box.Utf8Text() } -> std::convertible_to<std::string_view>;
    writable.UpdateUtf8Text(text);
};

}  // namespace core
