// The window on a screen too small for its stored place: ctest runs this program at scale 2
// and 5 on the offscreen platform's 800 x 800 screen, which leaves 400 x 400 and 160 x 160
// pixels of the window's own size. Each test checks the scale it is run at first.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include "ui/Unit1.h"

namespace {

class ShownOnASmallScreen : public testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QRect Area() const { return form.screen()->availableGeometry(); }

    TForm1 form;
};

TEST_F(ShownOnASmallScreen, MovesJustEnoughToLieWithinIt) {
    ASSERT_EQ(Area(), QRect(0, 0, 400, 400)) << "run at QT_SCALE_FACTOR=2";
    // Stored at 192, 107 with 389 x 231 outside, it would end at 581, 338.
    EXPECT_EQ(form.frameGeometry(), QRect(400 - 389, 107, 389, 231));
}

TEST_F(ShownOnASmallScreen, ShrinksToItWhenLargerAndScrolls) {
    ASSERT_EQ(Area(), QRect(0, 0, 160, 160)) << "run at QT_SCALE_FACTOR=5";
    EXPECT_EQ(form.frameGeometry(), Area());
    EXPECT_TRUE(form.HorzScrollBar().isVisible());
    EXPECT_TRUE(form.VertScrollBar().isVisible());
}

}  // namespace
