#include <gtest/gtest.h>

#include <QLineEdit>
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
