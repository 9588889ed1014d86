/*
 * Strings texts together, adding the separator only once something is written, so leading empty
 * ones leave none.
 */
#include "report/Joined.h"

namespace report {

std::string Joined(std::span<const std::string> sentences, std::string_view between) {
    std::string text;
    for (const std::string& sentence : sentences) {
        if (!text.empty()) text += between;
        text += sentence;
    }
    return text;
}

}  // namespace report
