#include "Unit1.h"

#include "ExactTimeText.h"
#include "Factorial.h"
#include "FormReader.h"
#include "TimedRun.h"

TForm1::TForm1(QWidget* parent, const Clock& clock) : TForm(parent), clock_(clock) {
    ReadFormResource(*this, QStringLiteral(":/TFORM1"));
}

void TForm1::Button1Click() {
    const auto elapsed =
        TimedRun<RecursiveFactorial>(*LabeledEdit1, *LabeledEdit2, *LabeledEdit3, clock_);
    LabeledEdit3->SetDescription(ExactTimeText(elapsed, kTimedRunRepetitions));
}

void TForm1::Button2Click() {
    const auto elapsed =
        TimedRun<IterativeFactorial>(*LabeledEdit1, *LabeledEdit2, *LabeledEdit4, clock_);
    LabeledEdit4->SetDescription(ExactTimeText(elapsed, kTimedRunRepetitions));
}
