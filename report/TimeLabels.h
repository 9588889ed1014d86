#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace report {

// How the chart and the sentences about a comparison write times, which arrive as nanoseconds
// per repetition: in ns, µs or ms, in Slovak number format (core/SlovakNumber.h) and joined to
// the unit by core::WithUnit, e.g. "500 ns", "1,5 µs".

struct TimeUnit {
    std::string_view symbol;  // UTF-8
    double nanoseconds = 1;
};

// The largest of ns, µs and ms of which |nanoseconds| makes at least one; ns for less.
TimeUnit TimeUnitFor(double nanoseconds);

// "1,5 µs": nanoseconds in `unit` to `decimals` places.
std::string TimeText(double nanoseconds, TimeUnit unit, int decimals);

// The unit of a time written to one place: that of TimeUnitFor, or the next larger where the
// figure would read 1 000,0 or more in it, so that 999,96 ns reads 1,0 µs.
TimeUnit TimeUnitToOnePlace(double nanoseconds);

// A time as sentences give it, in that unit to one place: "3,4 ns", "58,0 µs", "1,2 ms".
std::string TimeText(double nanoseconds);

// The places that show `significant` digits of value (at least 1 is shown, e.g. 45,3 or 0,35
// for 3); none for a value of 0.
int DecimalsFor(double value, int significant);

// One label per tick. On a linear axis all ticks share the unit of the largest and as many
// places as their step needs: "0,0 µs", "0,5 µs", "1,0 µs". On a logarithmic one each tick
// takes its own unit: "500 ns", "1 µs", "2 µs".
std::vector<std::string> TimeTickLabels(std::span<const double> ticks, bool logarithmic);

// The slope of a fitted line, what one more n adds: "2,0 ns na každé ďalšie n", "1,2 µs na
// každé ďalšie n", in the unit of the slope itself with one decimal, or up to three for one
// below 0,1 of it so that it does not read as nothing.
std::string PerOneMoreNText(double nanosecondsPerN);

}  // namespace report
