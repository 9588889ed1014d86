#include "core/CountText.h"

#include "core/SlovakNumber.h"

namespace core {

std::string CountText(double count, std::string_view one, std::string_view twoToFour,
                      std::string_view more) {
    const std::string_view noun = count == 1 ? one : (count >= 2 && count <= 4 ? twoToFour : more);
    return SlovakNumber(count, 0) + "\u00A0" + std::string(noun);
}

}  // namespace core
