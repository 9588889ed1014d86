#pragma once

#include <QWidget>
#include <optional>

#include "comparison/ComparisonSummary.h"
#include "comparison/MethodStacks.h"

// What each method's step is made of, at a glance: for the recursion and the loop a lane of the
// computation above a lane of the step's own cost, both inside the outline of the whole step,
// so that a learner sees the cost, the same in both, thin out the methods' difference, and
// where the processor does part of the cost during the computation. The stack each method takes
// stands at the row's end. Its words, for a screen reader, are its accessible description.
class StepPicture final : public QWidget {
    Q_OBJECT

public:
    StepPicture();

    // Nothing is drawn until a summary with every kind's time arrives; `stacks` only where they
    // are of the same n.
    void Show(const comparison::ComparisonSummary& summary, const comparison::MethodStacks* stacks);
    void Clear();
    bool Drawn() const { return summary_.has_value(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<comparison::ComparisonSummary> summary_;
    std::optional<comparison::MethodStacks> stacks_;
};
