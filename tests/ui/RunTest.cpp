#include <string>

#include "EConvertError.h"
#include "ExceptionMessage.h"
#include "ShownMainWindow.h"

namespace {

struct Variant {
    std::string name;
    const char* button;
    const char* timeBox;
    const char* otherTimeBox;
};

void PrintTo(const Variant& variant, std::ostream* out) { *out << variant.name; }

class ButtonClicks : public ShownMainWindow, public testing::WithParamInterface<Variant> {
protected:
    TButton& Button() const { return *form.findChild<TButton*>(GetParam().button); }
    TLabeledEdit& Box(const char* name) const { return *form.findChild<TLabeledEdit*>(name); }
};

TEST_P(ButtonClicks, WriteTheResultAndTheirOwnTimeBoxOnly) {
    form.LabeledEdit1->SetText("7");
    Box(GetParam().otherTimeBox).SetText("untouched");

    QTest::mouseClick(&Button(), Qt::LeftButton);

    EXPECT_EQ(form.LabeledEdit2->Text(), "5040");
    const std::string time(Box(GetParam().timeBox).Text());
    EXPECT_FALSE(time.empty());
    EXPECT_EQ(time.find_first_not_of("0123456789"), std::string::npos) << time;
    EXPECT_EQ(Box(GetParam().otherTimeBox).Text(), "untouched");
}

TEST_P(ButtonClicks, LeaveEveryBoxAsItWasWhenTheInputIsNoNumber) {
    form.LabeledEdit2->SetText("120");
    form.LabeledEdit3->SetText("15");
    form.LabeledEdit4->SetText("9");

    QTest::mouseClick(&Button(), Qt::LeftButton);

    EXPECT_EQ(form.LabeledEdit1->Text(), "");
    EXPECT_EQ(form.LabeledEdit2->Text(), "120");
    EXPECT_EQ(form.LabeledEdit3->Text(), "15");
    EXPECT_EQ(form.LabeledEdit4->Text(), "9");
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

TEST_F(ShownMainWindow, BothVariantsReadTheInputAsTheUserTypedIt) {
    QTest::keyClicks(form.LabeledEdit1, "  $D");
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(form.LabeledEdit2->Text(), "1932053504");

    QTest::keyClick(form.LabeledEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form.LabeledEdit1, "7");
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    EXPECT_EQ(form.LabeledEdit2->Text(), "5040");
    EXPECT_EQ(form.LabeledEdit2->text(), "5040");
}

}  // namespace
