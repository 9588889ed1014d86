/*
 * Joins numbers into a date or a time of day exactly as given, without checking that they form a
 * real one.
 */
#include "report/DateAndTimeText.h"

namespace report {

namespace {

// Pads 5 to "05" and leaves 12 alone, which keeps times equally long.
std::string TwoDigits(int value) {
    std::string digits = std::to_string(value);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return digits;
}

}  // namespace

std::string DateText(int year, int month, int day) {
    return std::to_string(day)
        .append(". ")
        .append(std::to_string(month))
        .append(". ")
        .append(std::to_string(year));
}

std::string TimeOfDayText(int hours, int minutes, int seconds) {
    return TwoDigits(hours)
        .append(":")
        .append(TwoDigits(minutes))
        .append(":")
        .append(TwoDigits(seconds));
}

}  // namespace report
