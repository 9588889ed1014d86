#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

namespace core {

// How far below its top (stacks grow downwards) a stack painted with `paint` was written: from
// its top down to the lowest byte that is no longer the paint.
inline std::size_t DepthWritten(std::span<const unsigned char> stack, unsigned char paint) {
    const auto deepest =
        std::ranges::find_if(stack, [paint](unsigned char b) { return b != paint; });
    return static_cast<std::size_t>(stack.end() - deepest);
}

// Runs body(argument) on a thread of its own with `bytes` of stack below where it begins, every
// byte of them painted with `paint` first, and returns how deep below a point fixed for the
// thread, the same for every thread made here, it wrote (DepthWritten). Each system makes and
// paints the thread in a way of its own (ThreadStack<system>.cpp).
std::size_t DepthOnPaintedThread(std::size_t bytes, unsigned char paint, void (*body)(void*),
                                 void* argument);

}  // namespace core
