#include "ui/Unit1.h"

#include "core/EConvertError.h"
#include "core/ExactTimeText.h"
#include "core/Factorial.h"
#include "core/LargestN.h"
#include "core/StrToInt.h"
#include "core/TimedRun.h"
#include "platform/FormReader.h"
#include "platform/OnScreen.h"
#include "ui/ComparisonWindow.h"

TForm1::TForm1(QWidget* parent, const core::Clock& clock) : TForm(parent), clock_(clock) {
    ReadFormResource(*this, QStringLiteral(":/TFORM1"));
}

// The comparison's measuring thread reads disturbances_ until it is joined: the window goes
// here, while the members it uses still live, not later with the other children in ~QWidget.
TForm1::~TForm1() { delete comparison_; }

namespace {

// The n a comparison starts with: the window's own where it is one a comparison takes.
std::int32_t FirstComparedN(std::string_view typed) {
    constexpr std::int32_t kAdvisedN = 13;
    try {
        const std::int32_t n = StrToInt(typed);
        return n >= 1 && n <= core::kLargestN ? n : kAdvisedN;
    } catch (const EConvertError&) {
        return kAdvisedN;
    }
}

// Throws what a run at the typed n would refuse in its first repetition, so that a press which
// runs nothing is refused before it is marked: a comparison measuring meanwhile would drop a
// sample for it.
void RefuseWhatARunWould(std::string_view typed) { core::WithinLargestN(StrToInt(typed)); }

}  // namespace

void TForm1::Button1Click() {
    RefuseWhatARunWould(LabeledEdit1->Utf8Text());
    const core::DisturbingRun marked(disturbances_);
    const auto elapsed =
        TimedRun<RecursiveFactorial>(*LabeledEdit1, *LabeledEdit2, *LabeledEdit3, clock_);
    LabeledEdit3->SetDescription(core::ExactTimeText(elapsed, core::kTimedRunRepetitions));
}

void TForm1::Button2Click() {
    RefuseWhatARunWould(LabeledEdit1->Utf8Text());
    const core::DisturbingRun marked(disturbances_);
    const auto elapsed =
        TimedRun<IterativeFactorial>(*LabeledEdit1, *LabeledEdit2, *LabeledEdit4, clock_);
    LabeledEdit4->SetDescription(core::ExactTimeText(elapsed, core::kTimedRunRepetitions));
}

void TForm1::Button3Click() {
    const bool first = !comparison_;
    if (first) {
        comparison_ =
            new ComparisonWindow(this, disturbances_, FirstComparedN(LabeledEdit1->Utf8Text()));
    }
    if (first) {
        // Beside the main window, so that both can be seen; within the screen all the same.
        comparison_->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    comparison_->show();
    if (first) {
        KeepOnScreen(*comparison_);
    }
    comparison_->raise();
    comparison_->activateWindow();
}

ComparisonWindow* TForm1::Comparison() const { return comparison_; }
