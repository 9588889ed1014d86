#pragma once

#include <chrono>
#include <cstdint>

#include "core/Clock.h"
#include "core/ElapsedMilliseconds.h"
#include "core/IntToStr.h"
#include "core/LargestN.h"
#include "core/StrToInt.h"
#include "core/TextBox.h"

namespace core {

inline constexpr int kTimedRunRepetitions = 100'000;

}  // namespace core

// Computes n! by Method `repetitions` times (core::kTimedRunRepetitions for the buttons, at
// least 1) and shows the result and the elapsed milliseconds. Each repetition is the whole
// user-visible step: read the input box anew, convert, compute, convert back and hand the text to
// the result box.
//
// Gives back the time it measured, end - start: the same two readings as the shown
// milliseconds, for a finer figure than the box holds.
//
// The method and the box types are template arguments so that every call in the loop is
// direct: an inline method runs in place, and a box costs no virtual call.
//
// A text that is not a number, or an n above core::kLargestN, throws in the first repetition,
// before any box is written. Nothing else writes the input box while a run lasts (the main
// window's run holds its thread; a comparison's boxes are its own), so the bound is checked in
// that repetition alone and the methods stay bare.
template <std::int32_t (*Method)(std::int32_t), core::TextBox InputBox, core::TextBox ResultBox,
          core::TextBox TimeBox>
std::chrono::nanoseconds TimedRun(const InputBox& input, ResultBox& result, TimeBox& timeBox,
                                  const core::Clock& clock,
                                  int repetitions = core::kTimedRunRepetitions) {
    const auto start = clock.Now();
    result.UpdateUtf8Text(
        IntToStr(Method(core::WithinLargestN(StrToInt(input.Utf8Text())))).View());
    for (int repetition = 1; repetition < repetitions; ++repetition) {
        result.UpdateUtf8Text(IntToStr(Method(StrToInt(input.Utf8Text()))).View());
    }
    const auto end = clock.Now();
    timeBox.UpdateUtf8Text(IntToStr(core::ElapsedMilliseconds(start, end)).View());
    return end - start;
}
