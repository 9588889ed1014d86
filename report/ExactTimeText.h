#pragma once

#include <chrono>
#include <string>

namespace report {

// The elapsed time of a run to the microsecond and the time of one of its repetitions to the
// hundredth of a nanosecond, in Slovak number format whatever the process locale, e.g.
// "3,618 ms, t. j. 36,18 ns na jedno opakovanie": a decimal comma and a no-break space
// (U+00A0, UTF-8) between thousands. Both are rounded to the nearest, halves up.
//
// Unlike the whole milliseconds of a time box, the text is not held to a 32-bit count: past
// 2147483647 ms, where the box stops, it still tells the real time. A negative span, which a
// clock that never goes back does not give, reads as 0, as in the box. repetitions is positive.
std::string ExactTimeText(std::chrono::nanoseconds elapsed, int repetitions);

}  // namespace report
