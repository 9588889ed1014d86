#pragma once

#include <QPointer>
#include <cstdint>

#include "comparison/Disturbances.h"
#include "core/SteadyClock.h"
#include "form/TButton.h"
#include "form/TForm.h"
#include "form/TLabeledEdit.h"

class ComparisonWindow;

// The program's window. Its controls, their places and texts and the binding of the two
// buttons to the handlers below come from the form description TFORM1, read on creation.
class TForm1 : public TForm {
    Q_OBJECT
    Q_PROPERTY(TButton* Button1 MEMBER Button1)
    Q_PROPERTY(TButton* Button2 MEMBER Button2)
    Q_PROPERTY(TButton* Button3 MEMBER Button3)
    Q_PROPERTY(TLabeledEdit* LabeledEdit1 MEMBER LabeledEdit1)
    Q_PROPERTY(TLabeledEdit* LabeledEdit2 MEMBER LabeledEdit2)
    Q_PROPERTY(TLabeledEdit* LabeledEdit3 MEMBER LabeledEdit3)
    Q_PROPERTY(TLabeledEdit* LabeledEdit4 MEMBER LabeledEdit4)

public:
    // The clock times the runs; tests give one they control.
    explicit TForm1(QWidget* parent = nullptr, const core::Clock& clock = core::kSteadyClock);
    ~TForm1() override;

    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TButton* Button3 = nullptr;
    TLabeledEdit* LabeledEdit1 = nullptr;
    TLabeledEdit* LabeledEdit2 = nullptr;
    TLabeledEdit* LabeledEdit3 = nullptr;
    TLabeledEdit* LabeledEdit4 = nullptr;

public slots:
    // The timed run of the recursive method, its time in LabeledEdit3.
    void Button1Click();
    // The timed run of the iterative method, its time in LabeledEdit4.
    void Button2Click();
    // Opens the comparison of the two methods, or raises it where it is open already; either way
    // at the n typed here, unless it is measuring.
    void Button3Click();

    // The comparison, while it is open; none before the first Button3Click.
    ComparisonWindow* Comparison() const;

public:
    // Where each run is marked for a comparison measuring meanwhile.
    const comparison::Disturbances& RunMarks() const { return disturbances_; }

private:
    // A press of either method's button: the timed run, marked for a comparison measuring
    // meanwhile, with its time in timeBox, the exact time in that box's description and what
    // the result is in LabeledEdit2's.
    template <std::int32_t (*Method)(std::int32_t)>
    void Run(TLabeledEdit& timeBox);

    const core::Clock& clock_;
    // Each run is marked here, so that a comparison measuring meanwhile drops what it spoils.
    comparison::Disturbances disturbances_;
    QPointer<ComparisonWindow> comparison_;
};
