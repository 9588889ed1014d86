#include <gtest/gtest.h>

#include <QProgressBar>
#include <QString>
#include <QTest>
#include <memory>

#include "ui/ComparisonWindow.h"
#include "ui/Unit1.h"

namespace {

// The program ends during a measurement. The comparison's thread reads the main window's marks
// of its runs until it is joined, as the comparison goes; it must go while the main window is
// still whole, not once its members are gone, when only its QWidget part is left.
TEST(EndingDuringAComparison, EndsTheMeasurementWhileTheMainWindowIsWhole) {
    auto form = std::make_unique<TForm1>();
    // Long samples, so that one is likely under way as the window goes.
    form->LabeledEdit1->setText(QStringLiteral("20000"));
    form->Button3Click();
    ComparisonWindow* comparison = form->Comparison();
    comparison->Measure();
    // Under way: samples are being taken, the marks read between them.
    const auto* progress = comparison->findChild<QProgressBar*>();
    ASSERT_TRUE(QTest::qWaitFor([progress] { return progress->value() > 0; }, 30'000));
    ASSERT_TRUE(comparison->Measuring());

    TForm1* const ending = form.get();
    bool wholeWhenTheComparisonWent = false;
    QObject::connect(comparison, &QObject::destroyed, [&] {
        wholeWhenTheComparisonWent = qobject_cast<TForm1*>(ending) != nullptr;
    });
    form.reset();

    EXPECT_TRUE(wholeWhenTheComparisonWent);
}

}  // namespace
