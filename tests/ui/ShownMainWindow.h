#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <array>

#include "testing/RecordingApplication.h"
#include "ui/Unit1.h"

// The program's window, shown and active as the user first sees it.
class ShownMainWindow : public testing::Test {
protected:
    ShownMainWindow() = default;
    // The window times its runs with this clock, which must outlive it.
    explicit ShownMainWindow(const core::Clock& clock) : form(nullptr, clock) {}

    void SetUp() override {
        fake::RecordingApplication::Instance().received.clear();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    std::array<TLabeledEdit*, 4> Boxes() const {
        return {form.LabeledEdit1, form.LabeledEdit2, form.LabeledEdit3, form.LabeledEdit4};
    }

    TForm1 form;
};
