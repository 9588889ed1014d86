/*
 * Checks the sentence that explains what a 32-bit result shows of the true factorial. Each text
 * opens with n! written exactly or rounded, then says either that it fits or what is left of it
 * modulo 2^32; a negative n gets a sentence of its own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "report/WrappedResultText.h"
#include "testing/NoBreakSpaces.h"

namespace {

// One n and its complete sentence.
struct WrappedResultTextCase {
    std::int32_t n;
    const char* text;  // '~' for a no-break space
};

void PrintTo(const WrappedResultTextCase& tested, std::ostream* out) { *out << "n = " << tested.n; }

class WrappedResults : public testing::TestWithParam<WrappedResultTextCase> {};

TEST_P(WrappedResults, SayWhatTheBoxShowsOfTheTrueFactorial) {
    EXPECT_EQ(report::WrappedResultText(GetParam().n), fake::NoBreakSpaces(GetParam().text));
}

// 13! mod 2^32 = 1 932 053 504; 17! mod 2^32 = 4 006 445 056 = 2^32 - 288 522 240; 34! has
// the factor 2 thirty-two times (17 + 8 + 4 + 2 + 1), so 2^32 divides it.
INSTANTIATE_TEST_SUITE_P(
    Table, WrappedResults,
    testing::Values(
        WrappedResultTextCase{12, "12! = 479~001~600. Výsledok je presný, zmestil sa do 32 bitov."},
        WrappedResultTextCase{0, "0! = 1. Výsledok je presný, zmestil sa do 32 bitov."},
        WrappedResultTextCase{
            13,
            "13! = 6~227~020~800. Do 32 bitov sa nezmestí, preto pole ukazuje len to, čo z neho "
            "zostane modulo 2^32 (zvyšok po delení číslom 4~294~967~296): 1~932~053~504."},
        WrappedResultTextCase{
            17,
            "17! = 355~687~428~096~000. Do 32 bitov sa nezmestí, preto pole ukazuje len to, čo z "
            "neho zostane modulo 2^32 (zvyšok po delení číslom 4~294~967~296): 4~006~445~056, "
            "čo 32-bitové číslo so znamienkom zapíše ako \u2212288~522~240."},
        WrappedResultTextCase{
            34,
            "34! = 295~232~799~039~604~140~847~618~609~643~520~000~000. Do 32 bitov sa nezmestí, "
            "preto pole ukazuje len to, čo z neho zostane modulo 2^32 (zvyšok po delení číslom "
            "4~294~967~296): 0, keďže je násobkom 2^32."},
        WrappedResultTextCase{
            20000,
            "20~000! ≈~1,82~·~10^77~337 (77~338~číslic). Do 32 bitov sa nezmestí, preto pole "
            "ukazuje len to, čo z neho zostane modulo 2^32 (zvyšok po delení číslom "
            "4~294~967~296): 0, keďže je násobkom 2^32."},
        WrappedResultTextCase{
            -5,
            "Faktoriál záporného čísla nie je definovaný; pole ukazuje 1, čo pre také n vrátia "
            "obe metódy."}));

}  // namespace
