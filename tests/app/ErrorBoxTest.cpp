#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/ErrorBox.h"
#include "tests/app/ShownErrorBox.h"

namespace {

const QString kCaption = QStringLiteral("faktorial");

TEST(ErrorBox, ShowsTheTextUnderTheCaptionWithTheStopIconAndOneOkButton) {
    const ErrorBoxUser user;
    ShowErrorBox({"failed (badly)."}, kCaption);

    ASSERT_TRUE(user.Seen());
    EXPECT_EQ(user.Seen()->caption, "faktorial");
    EXPECT_EQ(user.Seen()->message, "failed (badly).");
    EXPECT_EQ(user.Seen()->shown, "failed (badly).");
    EXPECT_EQ(user.Seen()->lineCount, 1);
    EXPECT_TRUE(user.Seen()->criticalIcon);
    EXPECT_EQ(user.Seen()->buttonCount, 1);
    EXPECT_EQ(user.Seen()->modality, Qt::ApplicationModal);
}

TEST(ErrorBox, CopiesItselfAsText) {
    const ErrorBoxUser user;
    ShowErrorBox({"'x' is not a valid integer value.", 1, 1}, kCaption);

    ASSERT_TRUE(user.Seen());
    EXPECT_EQ(user.Seen()->copied,
              "---------------------------\n"
              "faktorial\n"
              "---------------------------\n"
              "'x' is not a valid integer value.\n"
              "---------------------------\n"
              "OK\n"
              "---------------------------\n");
}

TEST(ErrorBox, IsAnAlertThatSaysItsMessageWhileOkHoldsTheFocus) {
    const ErrorBoxUser user;
    ShowErrorBox({"'\u05D0\u202E' is not a valid integer value.", 1, 5}, kCaption);

    ASSERT_TRUE(user.Seen());
    EXPECT_EQ(user.Seen()->role, QAccessible::AlertMessage);
    EXPECT_EQ(user.Seen()->accessibleName, "faktorial");
    // What the box shows, marks included, so that the ear meets no more than the eye.
    EXPECT_EQ(user.Seen()->accessibleDescription,
              QString::fromUtf8("'\u2068\u05D0\u27E8U+202E\u27E9\u2069' is not a valid integer "
                                "value."));
    EXPECT_TRUE(user.Seen()->okFocused);
}

// Where the message's scroll bar stands after each key, OK keeping the focus throughout.
struct ScrollPlaces {
    int start = -1;
    int down = -1;
    int pageDown = -1;
    int end = -1;
    int up = -1;
    int pageUp = -1;
    int home = -1;
    int controlEnd = -1;
    int controlHome = -1;
    int maximum = -1;
    int singleStep = -1;
    int pageStep = -1;
    bool okKeptTheFocus = true;
};

TEST(ErrorBox, ScrollsALongMessageFromTheKeyboard) {
    ScrollPlaces places;
    const auto scroll = [&places](ErrorBox& box) {
        const QScrollBar& bar = *box.TextArea().verticalScrollBar();
        places.maximum = bar.maximum();
        places.singleStep = bar.singleStep();
        places.pageStep = bar.pageStep();
        places.start = bar.value();
        const auto press = [&](int& place, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            place = bar.value();
            places.okKeptTheFocus &= QApplication::focusWidget() == &box.OkButton();
        };
        press(places.down, Qt::Key_Down);
        press(places.pageDown, Qt::Key_PageDown);
        press(places.end, Qt::Key_End);
        press(places.up, Qt::Key_Up);
        press(places.pageUp, Qt::Key_PageUp);
        press(places.home, Qt::Key_Home);
        press(places.controlEnd, Qt::Key_End, Qt::ControlModifier);
        press(places.controlHome, Qt::Key_Home, Qt::ControlModifier);
    };
    const ErrorBoxUser user(10'000, scroll);
    ShowErrorBox({QStringLiteral("lorem ipsum dolor sit amet ").repeated(2'000).toStdString()},
                 kCaption);

    ASSERT_TRUE(user.Seen());
    ASSERT_GT(places.maximum, 2 * places.pageStep) << "the message must be longer than the box";
    EXPECT_EQ(places.start, 0);
    EXPECT_EQ(places.down, places.singleStep);
    EXPECT_EQ(places.pageDown, places.singleStep + places.pageStep);
    EXPECT_EQ(places.end, places.maximum);
    EXPECT_EQ(places.up, places.maximum - places.singleStep);
    EXPECT_EQ(places.pageUp, places.maximum - places.singleStep - places.pageStep);
    EXPECT_EQ(places.home, 0);
    EXPECT_EQ(places.controlEnd, places.maximum);
    EXPECT_EQ(places.controlHome, 0);
    EXPECT_TRUE(places.okKeptTheFocus);
}

// A window with two boxes, the second holding the focus, as the user left it.
class ErrorBoxOverWindow : public testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        second->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), second);
    }

    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
};

TEST_F(ErrorBoxOverWindow, GivesTheFocusBackToTheControlThatHadIt) {
    const ErrorBoxUser user;
    ShowErrorBox({"failed."}, kCaption);

    ASSERT_TRUE(user.Seen());
    // The window system hands the activation back on its own time.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST_F(ErrorBoxOverWindow, ReleasesTheMouseBeforeItShows) {
    second->grabMouse();
    ASSERT_EQ(QWidget::mouseGrabber(), second);

    const ErrorBoxUser user;
    ShowErrorBox({"failed."}, kCaption);

    ASSERT_TRUE(user.Seen());
    EXPECT_EQ(user.Seen()->mouseGrabber, nullptr);
}

}  // namespace
