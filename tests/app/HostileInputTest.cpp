// Whatever the user types or pastes reaches the error box as the conversion failure quotes it.
// The box must show it as it came: never as markup, never reading anything it names, never
// letting it reorder, break or hide the sentence around it, never letting two texts look the
// same, and never pushing the box off the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <string_view>

#include "app/ShownMessage.h"
#include "app/TApplication.h"
#include "core/EConvertError.h"
#include "testing/PeakMemory.h"
#include "tests/app/ShownErrorBox.h"

namespace {

struct HostileInput {
    const char* name;
    std::string typed;           // UTF-8, as the input box holds it
    QString shownBetweenQuotes;  // what the box shows of it
    QString marks = {};          // what of that is set apart as marks of unseen characters
};

void PrintTo(const HostileInput& input, std::ostream* out) { *out << input.name; }

std::string LoremIpsum(std::size_t length) {
    std::string text;
    while (text.size() < length) text += "lorem ipsum dolor sit amet ";
    text.resize(length);
    return text;
}

class HostileInputInTheErrorBox : public testing::TestWithParam<HostileInput> {};

TEST_P(HostileInputInTheErrorBox, IsShownAsTypedInABoxThatFitsTheScreen) {
    const std::string& typed = GetParam().typed;
    const long residentBefore = fake::PeakResidentKilobytes();
    const ErrorBoxUser user(20'000);
    qobject_cast<TApplication*>(QCoreApplication::instance())
        ->HandleException(std::make_exception_ptr(EConvertError(typed)));
    ASSERT_TRUE(user.Seen());

    const QString exact = ExactlyFromUtf8(typed);
    const QString sentence = QStringLiteral("' is not a valid integer value.");
    EXPECT_EQ(user.Seen()->message, u'\'' + exact + sentence);
    EXPECT_EQ(user.Seen()->shown,
              u'\'' + QChar(0x2068) + GetParam().shownBetweenQuotes + QChar(0x2069) + sentence);
    EXPECT_EQ(user.Seen()->marks, GetParam().marks);
    EXPECT_EQ(user.Seen()->orderProblem, "");
    EXPECT_TRUE(user.Seen()->copied.contains(QStringLiteral("\n'") + exact + sentence + u'\n'));

    const QRect& area = user.Seen()->screenArea;
    EXPECT_TRUE(area.contains(user.Seen()->frame))
        << "box " << user.Seen()->frame.width() << " x " << user.Seen()->frame.height();
    EXPECT_TRUE(user.Seen()->frame.contains(user.Seen()->okButton));
    // Nothing it names is read: an image of /dev/zero would grow without end. A box of 32767
    // marks takes its share too, twice as much under the sanitizers.
    EXPECT_LT(fake::PeakResidentKilobytes() - residentBefore, 512 * 1024);
}

// A QString of the given UTF-8 text; literals here are UTF-8 in both kinds of text.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

std::string RepeatedUtf8(std::string_view text, int times) {
    std::string repeated;
    for (int time = 0; time < times; ++time) repeated += text;
    return repeated;
}

const std::string kDigits(32767, '7');
const std::string kLorem = LoremIpsum(3300);
const std::string kParagraphs = RepeatedUtf8("\u2029", 32767);
const QString kParagraphMarks = Q("\u27E8U+2029\u27E9").repeated(32767);
const std::string kAcutes = RepeatedUtf8("\u0301", 200);
const QString kAcuteMarks = Q("\u27E8U+0301\u27E9").repeated(200 - kCombiningMarksKept);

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
                     Q("5\u24006"), Q("\u2400")},
        HostileInput{"Controls", "\t7\n\x7F", Q("\u24097\u240A\u2421"), Q("\u2409\u240A\u2421")},
        // Direction controls would reorder the program's words; a closing isolate or a
        // paragraph break would first end the isolate that holds them in.
        HostileInput{"RightToLeftOverride", "\u202E12", Q("\u27E8U+202E\u27E912"),
                     Q("\u27E8U+202E\u27E9")},
        HostileInput{"IsolateClosedThenOverride", "1\u2069\u202E2",
                     Q("1\u27E8U+2069\u27E9\u27E8U+202E\u27E92"),
                     Q("\u27E8U+2069\u27E9\u27E8U+202E\u27E9")},
        HostileInput{"ParagraphThenOverride", "1\u2029\u202E2",
                     Q("1\u27E8U+2029\u27E9\u27E8U+202E\u27E92"),
                     Q("\u27E8U+2029\u27E9\u27E8U+202E\u27E9")},
        HostileInput{"LoneIsolateClose", "\u2069", Q("\u27E8U+2069\u27E9"),
                     Q("\u27E8U+2069\u27E9")},
        HostileInput{"LoneParagraphSeparator", "\u2029", Q("\u27E8U+2029\u27E9"),
                     Q("\u27E8U+2029\u27E9")},
        HostileInput{"LoneRightToLeftOverride", "\u202E", Q("\u27E8U+202E\u27E9"),
                     Q("\u27E8U+202E\u27E9")},
        HostileInput{"LineSeparator", "1\u20282", Q("1\u27E8U+2028\u27E92"),
                     Q("\u27E8U+2028\u27E9")},
        HostileInput{"NextLine", "\u0085", Q("\u27E8U+0085\u27E9"), Q("\u27E8U+0085\u27E9")},
        HostileInput{"ThirtyTwoThousandParagraphs", kParagraphs, kParagraphMarks, kParagraphMarks},
        // A right-to-left text keeps its own order inside the quotes, the sentence its own.
        HostileInput{"HebrewFirst", "\u05D0\u05D1 12", Q("\u05D0\u05D1 12")},
        HostileInput{"ArabicFirst", "\u0639\u062F\u062F 12", Q("\u0639\u062F\u062F 12")},
        // Invisible characters would make the text look like another: like 13, here.
        HostileInput{"ZeroWidthJoinerInDigits", "1\u200D3", Q("1\u27E8U+200D\u27E93"),
                     Q("\u27E8U+200D\u27E9")},
        HostileInput{"ZeroWidthSpaceInDigits", "1\u200B3", Q("1\u27E8U+200B\u27E93"),
                     Q("\u27E8U+200B\u27E9")},
        HostileInput{"ByteOrderMarkFirst", "\uFEFF13", Q("\u27E8U+FEFF\u27E913"),
                     Q("\u27E8U+FEFF\u27E9")},
        HostileInput{"SoftHyphen", "1\u00AD3", Q("1\u27E8U+00AD\u27E93"), Q("\u27E8U+00AD\u27E9")},
        HostileInput{"NoBreakSpace", "7\u00A0", Q("7\u27E8U+00A0\u27E9"), Q("\u27E8U+00A0\u27E9")},
        HostileInput{"VariationSelector", "7\uFE0F", Q("7\u27E8U+FE0F\u27E9"),
                     Q("\u27E8U+FE0F\u27E9")},
        // A stack of combining marks would cover the quotes and the words beyond them.
        HostileInput{"TwoHundredCombiningMarks", "a" + kAcutes,
                     Q("a\u0301\u0301\u0301") + kAcuteMarks, kAcuteMarks},
        HostileInput{"CombiningMarkOnTheQuote", "\u03017", Q("\u27E8U+0301\u27E97"),
                     Q("\u27E8U+0301\u27E9")},
        HostileInput{"LongTextWithSpaces", kLorem, QString::fromStdString(kLorem)},
        HostileInput{"ThirtyTwoThousandDigits", kDigits, QString::fromStdString(kDigits)}),
    [](const testing::TestParamInfo<HostileInput>& input) {
        return std::string(input.param.name);
    });

}  // namespace
