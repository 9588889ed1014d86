#include <gtest/gtest.h>

#include <QApplication>

#include "form/FormReader.h"
#include "tests/form/TTestForm.h"

namespace {

void ClickAFailingButtonUnderAnApplicationThatHandlesNoExceptions() {
    int argc = 1;
    char name[] = "unhandled";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    TTestForm form;
    ReadForm(form,
             "object TestForm: TTestForm\n"
             "  object Button1: TButton\n"
             "    OnClick = FailingClick\n"
             "  end\n"
             "  object LabeledEdit1: TLabeledEdit\n"
             "  end\n"
             "end\n",
             "test");
    form.Button1->click();
}

// Such an application would lose the failure; the process stops instead, saying what failed.
TEST(UnhandledExceptionDeathTest, StopsTheProgramWithTheMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(ClickAFailingButtonUnderAnApplicationThatHandlesNoExceptions(),
                 "handles no exceptions: the handler failed");
}

}  // namespace
