#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/ControlInFileName.h"

namespace {

struct ControlInFileNameCase {
    std::string_view name;
    std::optional<char32_t> control;
};

void PrintTo(const ControlInFileNameCase& tested, std::ostream* out) {
    *out << testing::PrintToString(tested.name);
}

class FileNames : public testing::TestWithParam<ControlInFileNameCase> {};

TEST_P(FileNames, AreRefusedForTheirFirstControlCharacter) {
    EXPECT_EQ(core::FirstControlCharacter(GetParam().name), GetParam().control);
    if (GetParam().control) {
        EXPECT_THROW(core::RefuseControlInFileName(GetParam().name), core::EControlInFileName);
    } else {
        EXPECT_NO_THROW(core::RefuseControlInFileName(GetParam().name));
    }
}

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(
    Table, FileNames,
    testing::Values(
        ControlInFileNameCase{"graf.png", std::nullopt}, ControlInFileNameCase{"", std::nullopt},
        // Letters, spaces and signs of other scripts are no controls, nor are the
        // bytes of their sequences that look like one.
        ControlInFileNameCase{"graf čas ñ.png", std::nullopt},
        ControlInFileNameCase{"\u00A0\u0100\u0180.png", std::nullopt},
        ControlInFileNameCase{"\u2028 \u202E.png", std::nullopt},
        ControlInFileNameCase{"graf\n.png", U'\n'}, ControlInFileNameCase{"\rgraf.png", U'\r'},
        ControlInFileNameCase{"a\tb\nc.png", U'\t'}, ControlInFileNameCase{"a\0b.png"sv, U'\0'},
        ControlInFileNameCase{"graf\x7F.png", U'\x7F'},
        ControlInFileNameCase{"graf\u0085.png", U'\u0085'},
        ControlInFileNameCase{"graf\u009F.png", U'\u009F'},
        ControlInFileNameCase{"graf.png\x1B", U'\x1B'}));

TEST(ControlInFileName, QuotesTheNameAndNamesTheCharacterByItsPicture) {
    const core::EControlInFileName refused("graf\n1.png", U'\n');
    EXPECT_EQ(refused.Quoted(), "graf\n1.png");
    EXPECT_EQ(refused.Message(),
              "Názov súboru „graf\n1.png“ obsahuje riadiaci znak ␊. Taký znak v zozname súborov "
              "nevidno a iné programy sa na ňom môžu pomýliť; zvoľte iný názov.");
}

TEST(ControlInFileName, NamesAControlWithoutAPictureByItsNumber) {
    const core::EControlInFileName refused("graf\u0085.png", U'\u0085');
    EXPECT_NE(refused.Message().find("riadiaci znak ⟨U+0085⟩."), std::string_view::npos)
        << refused.Message();
}

}  // namespace
