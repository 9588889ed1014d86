#include <string>

#include "tests/ui/ShownMainWindow.h"

namespace {

// What a key press on a control starts: a run writes the result and its own time box.
struct KeyPress {
    std::string name;
    const char* control;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* timeBoxWritten;  // nullptr when nothing may start
};

void PrintTo(const KeyPress& keyPress, std::ostream* out) { *out << keyPress.name; }

class KeysOnControls : public ShownMainWindow, public testing::WithParamInterface<KeyPress> {};

TEST_P(KeysOnControls, StartARunOnlyOnAFocusedButton) {
    const KeyPress& press = GetParam();
    form.LabeledEdit1->UpdateUtf8Text("7");
    auto* control = form.findChild<QWidget*>(press.control);
    control->setFocus();
    ASSERT_TRUE(control->hasFocus());

    QTest::keyClick(control, press.key, press.modifiers);

    const bool started = press.timeBoxWritten != nullptr;
    EXPECT_EQ(form.LabeledEdit2->Utf8Text(), started ? "5040" : "");
    for (const TLabeledEdit* timeBox : {form.LabeledEdit3, form.LabeledEdit4}) {
        const bool written = started && timeBox->objectName() == press.timeBoxWritten;
        EXPECT_EQ(timeBox->Utf8Text().empty(), !written) << timeBox->objectName().toStdString();
    }
    EXPECT_TRUE(fake::RecordingApplication::Instance().received.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeysOnControls,
    testing::Values(
        KeyPress{"SpaceOnButton1", "Button1", Qt::Key_Space, Qt::NoModifier, "LabeledEdit3"},
        KeyPress{"SpaceOnButton2", "Button2", Qt::Key_Space, Qt::NoModifier, "LabeledEdit4"},
        KeyPress{"ReturnOnButton1", "Button1", Qt::Key_Return, Qt::NoModifier, "LabeledEdit3"},
        KeyPress{"ReturnOnButton2", "Button2", Qt::Key_Return, Qt::NoModifier, "LabeledEdit4"},
        KeyPress{"KeypadEnterOnButton2", "Button2", Qt::Key_Enter, Qt::KeypadModifier,
                 "LabeledEdit4"},
        KeyPress{"ShiftReturnOnButton1", "Button1", Qt::Key_Return, Qt::ShiftModifier, nullptr},
        KeyPress{"CtrlReturnOnButton1", "Button1", Qt::Key_Return, Qt::ControlModifier, nullptr},
        KeyPress{"AltReturnOnButton2", "Button2", Qt::Key_Return, Qt::AltModifier, nullptr},
        KeyPress{"ReturnInTheInputBox", "LabeledEdit1", Qt::Key_Return, Qt::NoModifier, nullptr},
        KeyPress{"EnterInTheInputBox", "LabeledEdit1", Qt::Key_Enter, Qt::KeypadModifier, nullptr},
        KeyPress{"ReturnInTheResultBox", "LabeledEdit2", Qt::Key_Return, Qt::NoModifier, nullptr},
        KeyPress{"ReturnInATimeBox", "LabeledEdit4", Qt::Key_Return, Qt::NoModifier, nullptr}),
    [](const auto& test) { return test.param.name; });

TEST_F(ShownMainWindow, RefusesTypingIntoTheResultBox) {
    form.LabeledEdit2->UpdateUtf8Text("120");
    form.LabeledEdit2->setFocus();
    QTest::keyClicks(form.LabeledEdit2, "123");
    QTest::keyClick(form.LabeledEdit2, Qt::Key_Backspace);
    EXPECT_EQ(form.LabeledEdit2->Utf8Text(), "120");

    form.LabeledEdit3->setFocus();
    QTest::keyClicks(form.LabeledEdit3, "123");
    EXPECT_EQ(form.LabeledEdit3->Utf8Text(), "123");  // a time box takes typing
}

}  // namespace
