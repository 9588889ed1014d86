#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

#include "core/EConvertError.h"
#include "platform/ExceptionReport.h"
#include "testing/FakeClock.h"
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
    FakeClock clock{{5s, 5s + 3618us, 6s, 6s + 3700us}};
};

constexpr char kFirstRunDescription[] = "3,618 ms, t. j. 36,18 ns na jedno opakovanie";
constexpr char kSecondRunDescription[] = "3,700 ms, t. j. 37,00 ns na jedno opakovanie";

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
    form.LabeledEdit3->SetDescription("earlier 15");
    form.LabeledEdit4->SetDescription("earlier 9");

    QTest::mouseClick(&Button(), Qt::LeftButton);

    EXPECT_EQ(form.LabeledEdit1->Utf8Text(), "");
    EXPECT_EQ(form.LabeledEdit2->Utf8Text(), "120");
    EXPECT_EQ(form.LabeledEdit3->Utf8Text(), "15");
    EXPECT_EQ(form.LabeledEdit4->Utf8Text(), "9");
    ExpectDescription(*form.LabeledEdit3, "earlier 15");
    ExpectDescription(*form.LabeledEdit4, "earlier 9");
    const auto& received = RecordingApplication::Instance().received;
    ASSERT_EQ(received.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(received.front()), EConvertError);
    EXPECT_EQ(MessageOf(received.front()).text, "'' is not a valid integer value");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonClicks,
    testing::Values(Variant{"Recursive", "Button1", "LabeledEdit3", "LabeledEdit4"},
                    Variant{"Iterative", "Button2", "LabeledEdit4", "LabeledEdit3"}),
    [](const auto& test) { return test.param.name; });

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
    EXPECT_EQ(RecordingApplication::Instance().received.empty(), GetParam().runs);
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
