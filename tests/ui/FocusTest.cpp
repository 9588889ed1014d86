#include <QApplication>
#include <string>
#include <vector>

#include "tests/ui/ShownMainWindow.h"

namespace {

std::string FocusedName() {
    const QWidget* focused = QApplication::focusWidget();
    return focused == nullptr ? "(none)" : focused->objectName().toStdString();
}

// Where the focus goes with each of six Tab presses: once round the window.
std::vector<std::string> NamesVisitedByTab(Qt::KeyboardModifiers modifiers) {
    std::vector<std::string> visited;
    for (int press = 0; press < 6; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        visited.push_back(FocusedName());
    }
    return visited;
}

TEST_F(ShownMainWindow, GivesButton1TheFocusWhenFirstActive) {
    EXPECT_EQ(FocusedName(), "Button1");
}

TEST_F(ShownMainWindow, TabWalksTheControlsInTabOrderReadOnlyBoxIncluded) {
    EXPECT_EQ(NamesVisitedByTab(Qt::NoModifier),
              (std::vector<std::string>{"Button2", "LabeledEdit1", "LabeledEdit2", "LabeledEdit3",
                                        "LabeledEdit4", "Button1"}));
}

TEST_F(ShownMainWindow, ShiftTabWalksThemBackwards) {
    EXPECT_EQ(NamesVisitedByTab(Qt::ShiftModifier),
              (std::vector<std::string>{"LabeledEdit4", "LabeledEdit3", "LabeledEdit2",
                                        "LabeledEdit1", "Button2", "Button1"}));
}

}  // namespace
