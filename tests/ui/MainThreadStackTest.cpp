// Run by ctest with the stack limited to 256 KiB (CMakeLists.txt: the limit on Linux, the size
// in the .exe on Windows), too little for the
// recursion at the bound on the main thread, and the comparison's own thread at its usual
// 8 MiB: the main window refuses the same n that the comparison's sentence says is the
// largest there, while Merať and Kresliť graf, which compute on their own thread, run it.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <string>

#include "core/LargestN.h"
#include "core/SlovakNumber.h"
#include "core/ThreadStack.h"
#include "testing/RecordingApplication.h"
#include "tests/ui/ComparisonFixture.h"
#include "tests/ui/ShownMainWindow.h"
#include "ui/ComparisonWindow.h"

namespace {

// The largest n the main window's press on Rekurzívna verzia names, refusing n = 20 000.
std::int32_t RefusedByTheMainWindow(TForm1& form) {
    auto& received = fake::RecordingApplication::Instance().received;
    received.clear();
    form.LabeledEdit1->UpdateUtf8Text(std::to_string(core::kLargestN));
    QTest::mouseClick(form.findChild<TButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(received.size(), 1u);
    try {
        if (!received.empty()) std::rethrow_exception(received.front());
    } catch (const core::ENTooDeep& error) {
        return error.LargestThatFits();
    } catch (...) {
    }
    return 0;
}

// Merať or Kresliť graf through to its end, with a deadline.
void WaitForTheMeasurement(ComparisonWindow& window, QSignalSpy& measured) {
    ASSERT_TRUE(measured.wait(60'000));
    EXPECT_FALSE(window.Measuring());
}

class MainThreadStack : public ShownMainWindow {};

TEST_F(MainThreadStack, IsNamedAlikeByTheRefusalAndTheComparisonWhichRunsOnItsOwnThread) {
    const std::size_t stack = core::StackLeftAtThreadStart();
#if defined(_WIN32)
    // wine makes a main thread's stack at least 1 MiB, whatever the .exe asks for, and at
    // 48 B a level 1 MiB holds the recursion at the bound: only Windows itself runs this.
    if (stack > std::size_t{256 * 1024}) GTEST_SKIP() << "the .exe's stack size not kept";
#endif
    ASSERT_LE(stack, std::size_t{256 * 1024}) << "run without the lowered limit";

    const std::int32_t largest = RefusedByTheMainWindow(form);
    ASSERT_GT(largest, 1);
    ASSERT_LT(largest, core::kLargestN);

    // Merať one above it: the comparison's own thread holds it, and the sentence says that the
    // main window refuses it, naming the same n.
    comparison::Disturbances disturbances;
    ComparisonWindow window(nullptr, disturbances, largest + 1, Short());
    window.show();
    auto& received = fake::RecordingApplication::Instance().received;
    received.clear();
    QSignalSpy measured(&window, &ComparisonWindow::Measured);
    window.Measure();
    WaitForTheMeasurement(window, measured);
    EXPECT_TRUE(received.empty());
    const std::string description = window.accessibleDescription().toStdString();
    const std::string mainThread =
        "\nPri n\u00A0=\u00A0" + core::SlovakNumber(largest + 1, 0) + " by rekurzia potrebovala ";
    EXPECT_NE(description.find(mainThread), std::string::npos) << description;
    const std::string named =
        "zmestí sa doň najviac n\u00A0=\u00A0" + core::SlovakNumber(largest, 0) + " (";
    const std::size_t at = description.find(named);
    EXPECT_NE(at, std::string::npos) << description;
    EXPECT_NE(description.find(", väčšie n hlavné okno odmietne.", at), std::string::npos)
        << description;

    // Kresliť graf to that n runs on the same thread; nothing is refused.
    for (auto* box : window.findChildren<QSpinBox*>()) {
        if (box->accessibleName() == "graf do n") box->setValue(largest + 1);
    }
    ButtonOf(window, "Kresliť graf")->click();
    WaitForTheMeasurement(window, measured);
    EXPECT_TRUE(received.empty());

    // And the main window's figure stays put once the comparison has asked for it.
    EXPECT_EQ(RefusedByTheMainWindow(form), largest);
}

}  // namespace
