/*
 * Builds the error for a picture that could not be saved and compares two things with the words
 * expected: the full Slovak message, and the file name the error hands out on its own. A table of
 * faults runs through one parameterized test, and a separate test takes a name whose own
 * characters could be mistaken for the end of the quotation.
 */
#include <gtest/gtest.h>

#include <string>

#include "report/PictureNotSaved.h"

namespace {

using report::EPictureNotSaved;
using report::SavingFault;

// The first two fields go into the error's constructor; message is the whole text expected back,
// for the one path the test uses.
struct SavingCase {
    SavingFault fault;
    const char* systemWords;
    const char* message;
};

class PictureNotSaved : public testing::TestWithParam<SavingCase> {};

TEST_P(PictureNotSaved, NamesTheFileAndWhyWithTheSystemsWordsAfter) {
    const SavingCase& expected = GetParam();
    const EPictureNotSaved error("/tmp/graf.png", expected.fault, expected.systemWords);
    EXPECT_EQ(error.Message(), expected.message);
    EXPECT_EQ(error.Quoted(), "/tmp/graf.png");
}

// NotEncoded and DiskFull end with the reason itself, while the other three add the system's words
// in brackets before the full stop.
INSTANTIATE_TEST_SUITE_P(
    Table, PictureNotSaved,
    testing::Values(
        SavingCase{SavingFault::NotEncoded, "",
                   "Obrázok sa nepodarilo uložiť do súboru \u201E/tmp/graf.png\u201C: obrázok sa "
                   "nedá zakódovať ako PNG."},
        SavingCase{SavingFault::NotCreated, "Permission denied",
                   "Obrázok sa nepodarilo uložiť do súboru \u201E/tmp/graf.png\u201C: súbor sa "
                   "nedá vytvoriť (Permission denied)."},
        SavingCase{SavingFault::NotWritten, "Input/output error",
                   "Obrázok sa nepodarilo uložiť do súboru \u201E/tmp/graf.png\u201C: súbor sa "
                   "nedá zapísať (Input/output error)."},
        SavingCase{SavingFault::NotCompleted, "Permission denied",
                   "Obrázok sa nepodarilo uložiť do súboru \u201E/tmp/graf.png\u201C: súbor sa "
                   "nedá dopísať (Permission denied)."},
        SavingCase{SavingFault::DiskFull, "",
                   "Obrázok sa nepodarilo uložiť do súboru \u201E/tmp/graf.png\u201C: na disku "
                   "nie je dosť voľného miesta."}));

// A name that holds the closing quote and a line break is still quoted whole, for the error
// box to set apart from the program's words.
TEST(PictureNotSavedQuote, IsTheWholeNameWhateverItHolds) {
    // Cutting the message at its first closing quote would leave only /tmp/a of this name, so
    // Quoted() has to give back the full path.
    const std::string path = "/tmp/a\u201C: hotovo.\nb.png";
    const EPictureNotSaved error(path, SavingFault::NotWritten, "Disk quota exceeded");
    EXPECT_EQ(error.Quoted(), path);
    // Only the tail is pinned here, not how the name looks inside the message.
    EXPECT_TRUE(error.Message().ends_with("\u201C: súbor sa nedá zapísať (Disk quota exceeded)."));
}

}  // namespace
