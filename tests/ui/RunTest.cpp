#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

#include "core/EConvertError.h"
#include "platform/ExceptionReport.h"
#include "testing/FakeClock.h"
#include "testing/NoBreakSpaces.h"
#include "tests/ui/ShownMainWindow.h"

namespace {

using namespace std::chrono_literals;

struct Variant {
    std::string name;
    const char* button;
    const char* timeBox;
    const char* otherTimeBox;
};

void PrintTo(const Variant& variant, std::ostream* out) { *out << variant.name; }

// By this clock the first run takes 3.618 ms, the second 3.7 ms.
struct ClockOfTheRuns {
    fake::FakeClock clock{{5s, 5s + 3618us, 6s, 6s + 3700us}};
};

constexpr char kFirstRunDescription[] = "3,618\u00A0ms, t. j. 36,18\u00A0ns na jedno opakovanie";
constexpr char kSecondRunDescription[] = "3,700\u00A0ms, t. j. 37,00\u00A0ns na jedno opakovanie";

class ButtonClicks : private ClockOfTheRuns,
                     public ShownMainWindow,
                     public testing::WithParamInterface<Variant> {
protected:
    ButtonClicks() : ShownMainWindow(clock) {}

    TButton& Button() const { return *form.findChild<TButton*>(GetParam().button); }
    TLabeledEdit& Box(const char* name) const { return *form.findChild<TLabeledEdit*>(name); }
    TLabeledEdit& TimeBox() const { return Box(GetParam().timeBox); }
    TLabeledEdit& OtherTimeBox() const { return Box(GetParam().otherTimeBox); }
};

// As a tooltip and for screen readers alike.
void ExpectDescription(const TLabeledEdit& box, const QString& description) {
    EXPECT_EQ(box.toolTip(), description) << box.objectName().toStdString();
    EXPECT_EQ(box.accessibleDescription(), description) << box.objectName().toStdString();
}

TEST_P(ButtonClicks, WriteTheResultAndTheirOwnTimeBoxOnly) {
    form.LabeledEdit1->UpdateUtf8Text("7");
    OtherTimeBox().UpdateUtf8Text("untouched");

    QTest::mouseClick(&Button(), Qt::LeftButton);

    EXPECT_EQ(form.LabeledEdit2->Utf8Text(), "5040");
    EXPECT_EQ(TimeBox().Utf8Text(), "4");
    EXPECT_EQ(OtherTimeBox().Utf8Text(), "untouched");
}

TEST_P(ButtonClicks, DescribeTheExactTimeInTheirOwnTimeBoxOnly) {
    form.LabeledEdit1->UpdateUtf8Text("13");
    OtherTimeBox().SetDescription("earlier");

    QTest::mouseClick(&Button(), Qt::LeftButton);

    ExpectDescription(TimeBox(), kFirstRunDescription);
    ExpectDescription(OtherTimeBox(), "earlier");
}

TEST_P(ButtonClicks, DescribeEveryRunEvenWhenTheWholeMillisecondsStay) {
    form.LabeledEdit1->UpdateUtf8Text("13");
    QTest::mouseClick(&Button(), Qt::LeftButton);
    QTest::mouseClick(&Button(), Qt::LeftButton);

    EXPECT_EQ(TimeBox().Utf8Text(), "4");
    ExpectDescription(TimeBox(), kSecondRunDescription);
}

TEST_P(ButtonClicks, LeaveNoDescriptionOnceTheUserTypesIntoTheTimeBox) {
    form.LabeledEdit1->UpdateUtf8Text("13");
    QTest::mouseClick(&Button(), Qt::LeftButton);

    QTest::keyClicks(&TimeBox(), "0");

    EXPECT_EQ(TimeBox().Utf8Text(), "40");
    ExpectDescription(TimeBox(), "");
}

TEST_P(ButtonClicks, LeaveEveryBoxAsItWasWhenTheInputIsNoNumber) {
    form.LabeledEdit2->UpdateUtf8Text("120");
    form.LabeledEdit3->UpdateUtf8Text("15");
    form.LabeledEdit4->UpdateUtf8Text("9");
    form.LabeledEdit2->SetDescription("earlier 120");
    form.LabeledEdit3->SetDescription("earlier 15");
    form.LabeledEdit4->SetDescription("earlier 9");

    QTest::mouseClick(&Button(), Qt::LeftButton);

    EXPECT_EQ(form.LabeledEdit1->Utf8Text(), "");
    EXPECT_EQ(form.LabeledEdit2->Utf8Text(), "120");
    EXPECT_EQ(form.LabeledEdit3->Utf8Text(), "15");
    EXPECT_EQ(form.LabeledEdit4->Utf8Text(), "9");
    ExpectDescription(*form.LabeledEdit2, "earlier 120");
    ExpectDescription(*form.LabeledEdit3, "earlier 15");
    ExpectDescription(*form.LabeledEdit4, "earlier 9");
    const auto& received = fake::RecordingApplication::Instance().received;
    ASSERT_EQ(received.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(received.front()), EConvertError);
    EXPECT_EQ(MessageOf(received.front()).text, "'' is not a valid integer value");
}

TEST_P(ButtonClicks, LeaveTheResultsDescriptionOnlyUntilTheUserTypesIntoN) {
    form.LabeledEdit1->UpdateUtf8Text("13");
    QTest::mouseClick(&Button(), Qt::LeftButton);
    ASSERT_FALSE(form.LabeledEdit2->toolTip().isEmpty());

    QTest::keyClicks(form.LabeledEdit1, "0");

    EXPECT_EQ(form.LabeledEdit2->Utf8Text(), "1932053504");
    ExpectDescription(*form.LabeledEdit2, "");
    ExpectDescription(TimeBox(), kFirstRunDescription);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonClicks,
    testing::Values(Variant{"Recursive", "Button1", "LabeledEdit3", "LabeledEdit4"},
                    Variant{"Iterative", "Button2", "LabeledEdit4", "LabeledEdit3"}),
    [](const auto& test) { return test.param.name; });

struct TrueResult {
    const char* n;
    const char* shown;
    const char* truth;  // '~' for a no-break space
    const char* left;   // what the box keeps of it, where it did not fit; nullptr where it did
};

void PrintTo(const TrueResult& result, std::ostream* out) { *out << "n = " << result.n; }

class ResultDescriptions : public ShownMainWindow, public testing::WithParamInterface<TrueResult> {
protected:
    // The description after a press of the button, as a tooltip and for screen readers alike.
    std::string DescriptionAfter(TButton* button) {
        form.LabeledEdit2->SetDescription({});
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(form.LabeledEdit2->Utf8Text(), GetParam().shown);
        EXPECT_EQ(form.LabeledEdit2->accessibleDescription(), form.LabeledEdit2->toolTip());
        return form.LabeledEdit2->toolTip().toStdString();
    }
};

TEST_P(ResultDescriptions, GiveTheTrueFactorialAndWhatTheBoxKeepsOfIt) {
    form.LabeledEdit1->UpdateUtf8Text(GetParam().n);
    for (TButton* button : {form.Button1, form.Button2}) {
        const std::string description = DescriptionAfter(button);
        EXPECT_TRUE(description.starts_with(fake::NoBreakSpaces(GetParam().truth) + ". "))
            << description;
        if (GetParam().left == nullptr) {
            EXPECT_NE(description.find("presný"), std::string::npos) << description;
            EXPECT_EQ(description.find("nezmestí"), std::string::npos) << description;
        } else {
            EXPECT_NE(description.find("nezmestí"), std::string::npos) << description;
            EXPECT_NE(description.find("modulo 2^32"), std::string::npos) << description;
            EXPECT_NE(description.find(fake::NoBreakSpaces(GetParam().left)), std::string::npos)
                << description;
        }
    }
}

// The true values as OEIS A000142 lists them; what is left, n! mod 2^32.
INSTANTIATE_TEST_SUITE_P(
    Table, ResultDescriptions,
    testing::Values(
        TrueResult{"12", "479001600", "12! = 479~001~600", nullptr},
        TrueResult{"13", "1932053504", "13! = 6~227~020~800", "): 1~932~053~504."},
        TrueResult{
            "17", "-288522240", "17! = 355~687~428~096~000",
            "): 4~006~445~056, čo 32-bitové číslo so znamienkom zapíše ako \u2212288~522~240."},
        TrueResult{"34", "0", "34! = 295~232~799~039~604~140~847~618~609~643~520~000~000",
                   "): 0, keďže je násobkom 2^32."}));

struct Press {
    const char* button;
    const char* typed;
    bool runs;
};

void PrintTo(const Press& press, std::ostream* out) {
    *out << press.button << " given " << (*press.typed != '\0' ? press.typed : "nothing");
}

class PressesMarked : public ShownMainWindow, public testing::WithParamInterface<Press> {};

// A comparison measuring meanwhile drops the sample that a marked run overlaps, so a press
// that runs nothing, refused in the error box, must leave the marks alone.
TEST_P(PressesMarked, OnlyWhenTheyRunTheMethod) {
    form.LabeledEdit1->UpdateUtf8Text(GetParam().typed);
    const std::uint64_t before = form.RunMarks().RunCounter();

    QTest::mouseClick(form.findChild<TButton*>(GetParam().button), Qt::LeftButton);

    // A run is marked as it begins and as it ends.
    EXPECT_EQ(form.RunMarks().RunCounter() - before, GetParam().runs ? 2u : 0u);
    EXPECT_EQ(fake::RecordingApplication::Instance().received.empty(), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Table, PressesMarked,
                         testing::Values(Press{"Button1", "7", true}, Press{"Button2", "7", true},
                                         Press{"Button1", "abc", false},
                                         Press{"Button2", "abc", false},
                                         Press{"Button1", "", false},
                                         Press{"Button1", "20001", false},
                                         Press{"Button2", "20001", false}));

TEST_F(ShownMainWindow, BothVariantsReadTheInputAsTheUserTypedIt) {
    QTest::keyClicks(form.LabeledEdit1, "  $D");
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(form.LabeledEdit2->Utf8Text(), "1932053504");

    QTest::keyClick(form.LabeledEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form.LabeledEdit1, "7");
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    EXPECT_EQ(form.LabeledEdit2->Utf8Text(), "5040");
    EXPECT_EQ(form.LabeledEdit2->text(), "5040");
}

}  // namespace
