#pragma once

#include <string>

namespace report {

// A day as Slovak writes it, day first, without leading zeros: "16. 12. 2026".
std::string DateText(int year, int month, int day);

// A time of day on the 24-hour clock, each part in two digits: "09:05:07".
std::string TimeOfDayText(int hours, int minutes, int seconds);

}  // namespace report
