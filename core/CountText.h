#pragma once

#include <string>
#include <string_view>

namespace core {

// A count and its noun in the form Slovak gives it after that count, the count in Slovak number
// format and held to its noun: "1 kolo", "3 kolá", "20 kôl", "0 úrovní".
std::string CountText(double count, std::string_view one, std::string_view twoToFour,
                      std::string_view more);

}  // namespace core
