#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>

#include "testing/SamplerSettingsForTests.h"
#include "tests/app/ShownErrorBox.h"
#include "ui/ComparisonWindow.h"
#include "ui/Unit1.h"

namespace {

// A click as the user gives it, through the window, where a window blocked by a modal box drops
// it; a click sent to the widget itself would pass.
void ClickThroughItsWindow(QWidget& button) {
    QWidget* window = button.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      button.mapTo(window, button.rect().center()));
}

// A failed press in the main window while the comparison measures: the error box holds the
// main window, and the comparison, a window of the main one as the program opens it, can still
// be stopped. It measures until it is, however slow the build.
TEST(ErrorBoxOfTheMainWindow, LeavesZastavitOfTheComparisonUsable) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    comparison::Disturbances disturbances;
    ComparisonWindow comparison(&form, disturbances, 13, {.verdict = fake::kEndless});
    comparison.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&comparison));
    QPushButton* stop = nullptr;
    for (auto* button : comparison.findChildren<QPushButton*>()) {
        if (button->text() == QString::fromUtf8("&Zastaviť")) stop = button;
    }
    comparison.Measure();
    ASSERT_TRUE(stop->isEnabled());

    bool measured = false;
    const ErrorBoxUser user(10'000, [&](ErrorBox&) {
        // Held by the box: no run starts, no time is written.
        ClickThroughItsWindow(*form.Button2);
        QSignalSpy ended(&comparison, &ComparisonWindow::Measured);
        ClickThroughItsWindow(*stop);
        measured = ended.wait(10'000);
    });
    form.LabeledEdit1->setText(QStringLiteral("abc"));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Button1->click();

    ASSERT_TRUE(user.Seen());
    EXPECT_EQ(user.Seen()->modality, Qt::WindowModal);
    EXPECT_TRUE(form.LabeledEdit4->Utf8Text().empty());
    ASSERT_TRUE(measured);
    EXPECT_TRUE(comparison.accessibleDescription().contains(QString::fromUtf8("bolo zastavené")))
        << comparison.accessibleDescription().toStdString();
}

// The comparison stands beside the main window rather than belonging to it, and yet closing the
// main window alone ends the program, as it did.
TEST(ComparisonBesideTheMainWindow, LeavesTheEndOfTheProgramToTheMainWindow) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Button3Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Comparison()));
    bool ended = true;
    QTimer::singleShot(0, &form, &QWidget::close);
    // A deadline for a program that would go on.
    QTimer::singleShot(10'000, [&ended] {
        ended = false;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    EXPECT_TRUE(ended);
}

}  // namespace
