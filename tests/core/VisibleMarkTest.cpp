#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/VisibleMark.h"

namespace {

struct VisibleMarkCase {
    char32_t c;
    std::string mark;
};

void PrintTo(const VisibleMarkCase& tested, std::ostream* out) {
    *out << "U+" << std::hex << static_cast<unsigned long>(tested.c);
}

class VisibleMarks : public testing::TestWithParam<VisibleMarkCase> {};

TEST_P(VisibleMarks, ArePicturesOfControlsAndNumbersOfTheRest) {
    EXPECT_EQ(core::VisibleMark(GetParam().c), GetParam().mark);
}

// The pictures as Unicode's Control Pictures block (U+2400 to U+2421) has them.
INSTANTIATE_TEST_SUITE_P(
    Table, VisibleMarks,
    testing::Values(VisibleMarkCase{0x00, "␀"}, VisibleMarkCase{0x09, "␉"},
                    VisibleMarkCase{0x0A, "␊"}, VisibleMarkCase{0x0D, "␍"},
                    VisibleMarkCase{0x1B, "␛"}, VisibleMarkCase{0x1F, "␟"},
                    VisibleMarkCase{0x7F, "␡"}, VisibleMarkCase{0x85, "⟨U+0085⟩"},
                    VisibleMarkCase{0xA0, "⟨U+00A0⟩"}, VisibleMarkCase{0x202E, "⟨U+202E⟩"},
                    VisibleMarkCase{0xFEFF, "⟨U+FEFF⟩"}, VisibleMarkCase{0xE0100, "⟨U+E0100⟩"}));

}  // namespace
