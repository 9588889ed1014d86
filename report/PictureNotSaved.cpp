/*
 * Words the error for a picture that could not be saved. The constructor hands its base the text
 * before the path, the path itself and the text after it, where ReasonInWords puts the cause.
 */
#include "report/PictureNotSaved.h"

#include <string>

namespace report {

namespace {

std::string_view Reason(SavingFault fault) {
    switch (fault) {
        case SavingFault::NotEncoded:
            return "obrázok sa nedá zakódovať ako PNG";
        case SavingFault::NotCreated:
            return "súbor sa nedá vytvoriť";
        case SavingFault::NotWritten:
            return "súbor sa nedá zapísať";
        case SavingFault::NotCompleted:
            return "súbor sa nedá dopísať";
        case SavingFault::DiskFull:
            return "na disku nie je dosť voľného miesta";
    }
    // Reached only by a value outside the enumerators; the reason is then empty.
    return {};
}

std::string ReasonInWords(SavingFault fault, std::string_view systemWords) {
    std::string reason(Reason(fault));
    // Without system words the brackets are dropped too.
    if (!systemWords.empty()) reason.append(" (").append(systemWords).append(")");
    return reason;
}

}  // namespace

EPictureNotSaved::EPictureNotSaved(std::string_view path, SavingFault fault,
                                   std::string_view systemWords)
    : EQuotesText("Obrázok sa nepodarilo uložiť do súboru \u201E", path,
                  "\u201C: " + ReasonInWords(fault, systemWords) + ".") {}

}  // namespace report
