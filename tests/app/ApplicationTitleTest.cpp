#include <gtest/gtest.h>

#include <ostream>

#include "app/ApplicationTitle.h"

namespace {

struct TitleCase {
    const char* path;
    const char* title;
};

std::ostream& operator<<(std::ostream& out, const TitleCase& titleCase) {
    return out << titleCase.path;
}

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, MadeFromTheExecutablesName) {
    EXPECT_EQ(ApplicationTitle(QString::fromUtf8(GetParam().path)),
              QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ApplicationTitleTest,
    testing::Values(TitleCase{"/usr/bin/faktorial", "faktorial"},
                    TitleCase{"/opt/FACT.EXE", "Fact"},       // first kept, the rest lowered
                    TitleCase{"/opt/calc.tool.exe", "calc"},  // cut at the first dot
                    TitleCase{"/home/x.y/prog", "prog"},      // a dot in the folder does not cut
                    TitleCase{"relative/Dir/MyProgram", "Myprogram"},
                    TitleCase{"Bare", "Bare"},                     // no folder at all
                    TitleCase{"/opt/.hidden", ""},                 // nothing before the dot
                    TitleCase{"/opt/dir/", ""},                    // no file name
                    TitleCase{"/opt/ŠPECIÁLNY.bin", "Špeciálny"},  // whole UTF-8 characters lowered
                    TitleCase{"/opt/éČKO", "éčko"},                // a lower-case first stays lower
                    TitleCase{"/opt/𐐀𐐀B", "𐐀𐐨b"}));  // beyond 16 bits: U+10400 lowers to U+10428

TEST(ApplicationTitleLength, CutAtMaxLengthCharacters) {
    const QString longName(300, u'A');
    const QString title = ApplicationTitle("/opt/" + longName);
    EXPECT_EQ(title, u'A' + QString(static_cast<qsizetype>(kMaxTitleLength) - 1, u'a'));
}

TEST(ApplicationTitleLength, CutCountsCharactersNotUtf16Units) {
    // U+10400 and its lower case U+10428 take two UTF-16 units each; a cut by units would keep
    // half as many characters and could split one.
    QString longName;
    for (int i = 0; i < 300; ++i) longName += QString::fromUtf8("𐐀");
    QString expected = QString::fromUtf8("𐐀");
    for (std::size_t i = 1; i < kMaxTitleLength; ++i) expected += QString::fromUtf8("𐐨");
    EXPECT_EQ(ApplicationTitle("/opt/" + longName), expected);
}

}  // namespace
