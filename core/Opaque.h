#pragma once

namespace core {

// Hides a value from the optimizer without a store or a load: it must assume the value was
// read and may have changed, so a call with it can neither be hoisted out of a loop nor
// dropped as unused. GCC and clang only, as everything here; the same on every target.
template <class T>
inline void Opaque(T& value) {
    asm volatile("" : "+r"(value));
}

}  // namespace core
