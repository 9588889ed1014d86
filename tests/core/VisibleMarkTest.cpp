#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/VisibleMark.h"

namespace {

struct Case {
    char32_t c;
    std::string mark;
};

void PrintTo(const Case& tested, std::ostream* out) {
    *out << "U+" << std::hex << static_cast<unsigned long>(tested.c);
}

class VisibleMarks : public testing::TestWithParam<Case> {};

TEST_P(VisibleMarks, ArePicturesOfControlsAndNumbersOfTheRest) {
    EXPECT_EQ(core::VisibleMark(GetParam().c), GetParam().mark);
}

// The pictures as Unicode's Control Pictures block (U+2400 to U+2421) has them.
INSTANTIATE_TEST_SUITE_P(Table, VisibleMarks,
                         testing::Values(Case{0x00, "␀"}, Case{0x09, "␉"}, Case{0x0A, "␊"},
                                         Case{0x0D, "␍"}, Case{0x1B, "␛"}, Case{0x1F, "␟"},
                                         Case{0x7F, "␡"}, Case{0x85, "⟨U+0085⟩"},
                                         Case{0xA0, "⟨U+00A0⟩"}, Case{0x202E, "⟨U+202E⟩"},
                                         Case{0xFEFF, "⟨U+FEFF⟩"}, Case{0xE0100, "⟨U+E0100⟩"}));

}  // namespace
