#pragma once

#include <string_view>

#include "core/EQuotesText.h"

namespace report {

// What went wrong as a picture was saved.
enum class SavingFault {
    NotEncoded,    // the picture could not be made into PNG
    NotCreated,    // the file could not be opened for writing
    NotWritten,    // not all its bytes got into it
    NotCompleted,  // it could not take the place of the file of that name
    DiskFull,      // the disk had no room for it, at any of the last two
};

// A picture that could not be saved. The message names the file, quoted so that the error box
// shows it as it came, and why, with the system's own words after it where they are given:
// "Obrázok sa nepodarilo uložiť do súboru „/dev/full“: na disku nie je dosť voľného miesta."
class EPictureNotSaved : public EQuotesText {
public:
    EPictureNotSaved(std::string_view path, SavingFault fault, std::string_view systemWords = {});
};

}  // namespace report
