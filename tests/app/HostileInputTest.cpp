// Whatever the user types or pastes reaches the error box as the conversion failure quotes it.
// The box must show it as it came: never as markup, never reading anything it names, never
// letting it reorder the sentence around it or push the box off the screen.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QApplication>
#include <string>

#include "app/TApplication.h"
#include "core/EConvertError.h"
#include "tests/app/ShownErrorBox.h"

namespace {

struct HostileInput {
    const char* name;
    std::string typed;           // UTF-8, as the input box holds it
    QString shownBetweenQuotes;  // what the box shows of it
};

void PrintTo(const HostileInput& input, std::ostream* out) { *out << input.name; }

std::string LoremIpsum(std::size_t length) {
    std::string text;
    while (text.size() < length) text += "lorem ipsum dolor sit amet ";
    text.resize(length);
    return text;
}

long MaxResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class HostileInputInTheErrorBox : public testing::TestWithParam<HostileInput> {};

TEST_P(HostileInputInTheErrorBox, IsShownAsTypedInABoxThatFitsTheScreen) {
    const std::string& typed = GetParam().typed;
    const long residentBefore = MaxResidentKilobytes();
    const ErrorBoxUser user(20'000);
    qobject_cast<TApplication*>(QCoreApplication::instance())
        ->HandleException(std::make_exception_ptr(EConvertError(typed)));
    ASSERT_TRUE(user.Seen());

    const QString exact = QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size()));
    const QString sentence = QStringLiteral("' is not a valid integer value.");
    EXPECT_EQ(user.Seen()->message, u'\'' + exact + sentence);
    EXPECT_EQ(user.Seen()->shown,
              u'\'' + QChar(0x2068) + GetParam().shownBetweenQuotes + QChar(0x2069) + sentence);
    EXPECT_TRUE(user.Seen()->copied.contains(QStringLiteral("\n'") + exact + sentence + u'\n'));

    const QRect& area = user.Seen()->screenArea;
    EXPECT_TRUE(area.contains(user.Seen()->frame))
        << "box " << user.Seen()->frame.width() << " x " << user.Seen()->frame.height();
    EXPECT_TRUE(user.Seen()->frame.contains(user.Seen()->okButton));
    // Nothing it names is read: an image of /dev/zero would grow without end.
    EXPECT_LT(MaxResidentKilobytes() - residentBefore, 100 * 1024);
}

const std::string kDigits(32767, '7');
const std::string kLorem = LoremIpsum(3300);

INSTANTIATE_TEST_SUITE_P(
    Table, HostileInputInTheErrorBox,
    testing::Values(
        HostileInput{"Markup", "<b>5</b><hr><h1>HELLO</h1>", "<b>5</b><hr><h1>HELLO</h1>"},
        HostileInput{"ImageOfAnEndlessFile", "<img src=/dev/zero>", "<img src=/dev/zero>"},
        HostileInput{"HugeImage", "<img width=3000 height=3000 src=x>",
                     "<img width=3000 height=3000 src=x>"},
        HostileInput{"Entity", "&lt;5", "&lt;5"},
        HostileInput{"Nul",
                     std::string("5\0"
                                 "6",
                                 3),
                     QString::fromUtf8("5\u24006")},
        HostileInput{"Controls", "\t7\n\x7F", QString::fromUtf8("\u24097\u240A\u2421")},
        HostileInput{"RightToLeftOverride", "\u202E12", QString::fromUtf8("\u202E12")},
        HostileInput{"LongTextWithSpaces", kLorem, QString::fromStdString(kLorem)},
        HostileInput{"ThirtyTwoThousandDigits", kDigits, QString::fromStdString(kDigits)}),
    [](const testing::TestParamInfo<HostileInput>& input) {
        return std::string(input.param.name);
    });

}  // namespace
