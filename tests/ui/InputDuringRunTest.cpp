// The user clicks and types while a run holds the window. None of it may start another run
// once this one ends; everything else that happened meanwhile still takes effect.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <functional>

#include "core/Clock.h"
#include "testing/RecordingApplication.h"
#include "ui/Unit1.h"

namespace {

using namespace std::chrono_literals;

// A clock that lets the test act while a run is under way: its first reading, at the start of
// the run, calls the given action, as if the user did something just then.
class ClockActingAtStart final : public core::Clock {
public:
    explicit ClockActingAtStart(std::function<void()> action) : action_(std::move(action)) {}

    std::chrono::nanoseconds Now() const override {
        if (readings_++ == 0) action_();
        return readings_ * 1ms;
    }

    int Readings() const { return readings_; }

private:
    std::function<void()> action_;
    mutable int readings_ = 0;
};

void PostClick(QWidget& control) {
    const QPointF centre = QRectF(control.rect()).center();
    const QPointF global = control.mapToGlobal(centre);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(
            &control,
            new QMouseEvent(type, centre, global, Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
    }
}

void PostKey(QWidget& control, Qt::Key key, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QCoreApplication::postEvent(&control, new QKeyEvent(type, key, Qt::NoModifier, text));
    }
}

class InputDuringARun : public testing::Test {
protected:
    void Show() {
        fake::RecordingApplication::Instance().received.clear();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.LabeledEdit1->UpdateUtf8Text("7");
    }

    std::function<void()> duringTheRun;
    ClockActingAtStart clock{[this] { duringTheRun(); }};
    TForm1 form{nullptr, clock};
};

TEST_F(InputDuringARun, StartsNothingWhenTheRunEnds) {
    duringTheRun = [this] {
        PostClick(*form.Button1);
        PostClick(*form.Button2);
        PostKey(*form.Button2, Qt::Key_Space, QStringLiteral(" "));
        PostKey(*form.Button2, Qt::Key_Return, QStringLiteral("\r"));
        PostKey(*form.LabeledEdit1, Qt::Key_3, QStringLiteral("3"));
    };
    ASSERT_NO_FATAL_FAILURE(Show());

    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_EQ(clock.Readings(), 2);  // one run: its start and its end
    EXPECT_EQ(form.LabeledEdit2->Utf8Text(), "5040");
    EXPECT_EQ(form.LabeledEdit3->Utf8Text(), "");
    EXPECT_EQ(form.LabeledEdit4->Utf8Text(), "1");
    EXPECT_EQ(form.LabeledEdit1->Utf8Text(), "7");
}

TEST_F(InputDuringARun, KeepsWhatIsNoInput) {
    bool timerFired = false;
    duringTheRun = [&timerFired, this] {
        QTimer::singleShot(0, &form, [&timerFired] { timerFired = true; });
        // As the window manager asks: to the window, not to the widget.
        QCoreApplication::postEvent(form.windowHandle(), new QCloseEvent);
    };
    ASSERT_NO_FATAL_FAILURE(Show());

    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_EQ(form.LabeledEdit3->Utf8Text(), "1");  // the run ended as usual
    EXPECT_TRUE(timerFired);
    EXPECT_FALSE(form.isVisible());  // closed as soon as the run ended
}

}  // namespace
