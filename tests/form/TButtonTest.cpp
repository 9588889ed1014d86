#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <string>
#include <string_view>

#include "form/FormReader.h"
#include "platform/ExceptionReport.h"
#include "testing/RecordingApplication.h"
#include "tests/form/TTestForm.h"

namespace {

// A form with one button whose click calls the named handler of TTestForm.
std::string FormWithButtonCalling(std::string_view handler) {
    return R"(
object TestForm: TTestForm
  object Button1: TButton
    Width = 100
    Height = 30
    OnClick = )" +
           std::string(handler) + R"(
  end
  object LabeledEdit1: TLabeledEdit
  end
end
)";
}

struct CursorCase {
    std::string_view handler;
    std::string_view name;
};

class TButtonCursor : public testing::TestWithParam<CursorCase> {};

TEST_P(TButtonCursor, IsBusyWhileTheHandlerRunsAndRestoredAfter) {
    fake::RecordingApplication::Instance().received.clear();
    TTestForm form;
    ReadForm(form, FormWithButtonCalling(GetParam().handler), "test");
    form.show();

    QTest::mouseClick(form.Button1, Qt::LeftButton);

    EXPECT_EQ(form.cursorDuringClick, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Handlers, TButtonCursor,
                         testing::Values(CursorCase{"WatchedClick", "Returning"},
                                         CursorCase{"FailingClick", "Throwing"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(TButton, HandsWhatItsHandlerThrowsToTheApplication) {
    auto& application = fake::RecordingApplication::Instance();
    application.received.clear();
    TTestForm form;
    ReadForm(form, FormWithButtonCalling("FailingClick"), "test");
    form.show();

    QTest::mouseClick(form.Button1, Qt::LeftButton);

    ASSERT_EQ(application.received.size(), 1u);
    EXPECT_EQ(MessageOf(application.received.front()).text, "the handler failed");
}

}  // namespace
