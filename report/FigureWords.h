#pragma once

#include <string>

#include "stats/Interval.h"

namespace report {

// The pieces of text every sentence about figures is made of, so that a figure reads the same
// in the verdict, in the runs' comparison and in the tables. UTF-8, numbers by
// core::SlovakNumber, joined to their units by core::WithUnit.

inline constexpr const char* kNoBreak = "\u00A0";

// "95 %", from core::kConfidenceLevel.
std::string ConfidenceText();

// A ratio: "2,04×". Two decimals, three where two would show an end of its interval as 1,00
// and so hide on which side of 1 it lies.
std::string TimesText(double ratio, const stats::Interval& interval);

// "2,04× (95 % interval 1,98–2,10×)".
std::string RatioText(const stats::Estimate& ratio);

// "n = 13", the n a figure was measured at.
std::string NText(double n);

// "60 s", "2,4 s".
std::string SecondsText(double seconds, int decimals = 0);

// "12 %", "5,3 %": two significant digits of a share.
std::string PercentText(double share);

// "100 %", "95 %": a share in whole per cent, as the progress bar and the confidence level say
// it.
std::string WholePercentText(double share);

// "1 kolo", "3 kolá", "20 kôl".
std::string RoundsText(int rounds);

// "1 beh", "3 behy", "5 behov".
std::string RunsText(int runs);

// "od 1,85 do 1,91×": where several ratios lie.
std::string RangeText(const stats::Interval& range);

}  // namespace report
