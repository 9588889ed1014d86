#include "core/CountText.h"

#include "core/SlovakNumber.h"

namespace core {

std::string CountText(double count, const char* one, const char* twoToFour, const char* more) {
    const char* noun = count == 1 ? one : (count >= 2 && count <= 4 ? twoToFour : more);
    return SlovakNumber(count, 0) + "\u00A0" + noun;
}

}  // namespace core
