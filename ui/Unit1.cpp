#include "ui/Unit1.h"

#include "core/ExactTimeText.h"
#include "core/Factorial.h"
#include "core/TimedRun.h"
#include "platform/FormReader.h"

TForm1::TForm1(QWidget* parent, const core::Clock& clock) : TForm(parent), clock_(clock) {
    ReadFormResource(*this, QStringLiteral(":/TFORM1"));
}

void TForm1::Button1Click() {
    const auto elapsed =
        TimedRun<RecursiveFactorial>(*LabeledEdit1, *LabeledEdit2, *LabeledEdit3, clock_);
    LabeledEdit3->SetDescription(core::ExactTimeText(elapsed, core::kTimedRunRepetitions));
}

void TForm1::Button2Click() {
    const auto elapsed =
        TimedRun<IterativeFactorial>(*LabeledEdit1, *LabeledEdit2, *LabeledEdit4, clock_);
    LabeledEdit4->SetDescription(core::ExactTimeText(elapsed, core::kTimedRunRepetitions));
}
