#pragma once

#include <QObject>
#include <exception>

#include "comparison/ComparisonSummary.h"
#include "comparison/KindPoint.h"
#include "comparison/MethodStacks.h"

// The one way a job on the measuring thread reaches the comparison window: the signals of an
// object that lives on the window's thread, so that each reaches the window by a queued call.
// A job holds this and nothing of the window.
class JobReports final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void Progressed(double share);
    void Summarized(const core::ComparisonSummary& summary);
    void StacksMeasured(const core::MethodStacks& stacks);
    void PointMeasured(const core::KindPoint& point);
    void StackPointMeasured(const core::KindPoint& point);
    // Whether the job measured all it was asked to, rather than being stopped.
    void Ended(bool completed);
    void Failed(std::exception_ptr failure);
};
