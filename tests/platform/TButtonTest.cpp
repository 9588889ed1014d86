#include <gtest/gtest.h>

#include <QTest>

#include "ExceptionMessage.h"
#include "FormReader.h"
#include "RecordingApplication.h"
#include "TTestForm.h"

namespace {

constexpr std::string_view kFailingButton = R"(
object TestForm: TTestForm
  object Button1: TButton
    Width = 100
    Height = 30
    OnClick = FailingClick
  end
  object LabeledEdit1: TLabeledEdit
  end
end
)";

TEST(TButton, HandsWhatItsHandlerThrowsToTheApplication) {
    auto& application = RecordingApplication::Instance();
    application.received.clear();
    TTestForm form;
    ReadForm(form, kFailingButton, "test");
    form.show();

    QTest::mouseClick(form.Button1, Qt::LeftButton);

    ASSERT_EQ(application.received.size(), 1u);
    EXPECT_EQ(MessageOf(application.received.front()), "the handler failed");
}

}  // namespace
