#include "ui/Unit1.h"

#include "core/Factorial.h"
#include "core/LargestN.h"
#include "core/StrToInt.h"
#include "core/TimedRun.h"
#include "form/FormReader.h"
#include "platform/OnScreen.h"
#include "report/ComparisonReport.h"
#include "report/ExactTimeText.h"
#include "report/WrappedResultText.h"
#include "ui/ComparisonWindow.h"

TForm1::TForm1(QWidget* parent, const core::Clock& clock) : TForm(parent), clock_(clock) {
    ReadFormResource(*this, QStringLiteral(":/TFORM1"));
    // The result's description names its n, which the user is changing.
    connect(LabeledEdit1, &QLineEdit::textEdited, LabeledEdit2,
            [result = LabeledEdit2] { result->SetDescription({}); });
}

// The comparison's measuring thread reads disturbances_ until it is joined: the window goes
// here, while the members it uses still live, not later with the other children in ~QWidget.
TForm1::~TForm1() { delete comparison_; }

namespace {

// The typed n, after throwing what a run at it would refuse in its first repetition, so that a
// press which runs nothing is refused before it is marked: a comparison measuring meanwhile
// would drop a sample for it.
std::int32_t RefuseWhatARunWould(std::string_view typed) {
    return core::WithinLargestN(StrToInt(typed));
}

}  // namespace

template <std::int32_t (*Method)(std::int32_t)>
void TForm1::Run(TLabeledEdit& timeBox) {
    const std::int32_t n = RefuseWhatARunWould(LabeledEdit1->Utf8Text());
    const comparison::DisturbingRun marked(disturbances_);
    const auto elapsed = TimedRun<Method>(*LabeledEdit1, *LabeledEdit2, timeBox, clock_);
    timeBox.SetDescription(report::ExactTimeText(elapsed, core::kTimedRunRepetitions));
    LabeledEdit2->SetDescription(report::WrappedResultText(n));
}

void TForm1::Button1Click() { Run<RecursiveFactorial>(*LabeledEdit3); }

void TForm1::Button2Click() { Run<IterativeFactorial>(*LabeledEdit4); }

void TForm1::Button3Click() {
    const report::StartingN start = report::StartingNOf(LabeledEdit1->Utf8Text());
    const bool first = !comparison_;
    if (first) {
        comparison_ = new ComparisonWindow(this, disturbances_, start.n);
        // Beside the main window, so that both can be seen; within the screen all the same.
        comparison_->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    comparison_->TakeN(start.n, start.notice);
    comparison_->show();
    if (first) {
        KeepOnScreen(*comparison_);
    }
    comparison_->raise();
    comparison_->activateWindow();
}

ComparisonWindow* TForm1::Comparison() const { return comparison_; }
