#pragma once

#include <QObject>
#include <QThread>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

#include "comparison/ComparisonSampler.h"
#include "comparison/ComparisonSummary.h"
#include "comparison/Disturbances.h"
#include "comparison/KindPoint.h"
#include "comparison/MeasuredSteps.h"
#include "comparison/MethodStacks.h"
#include "comparison/StepTimer.h"
#include "core/SteadyClock.h"

// One measurement at a time on a thread of its own, away from the windows: Merať's verdict or
// a chart against n. The job checks a stop token between samples and hands its progress, its
// results, its end and its failure back by this object's signals, which reach a window on the
// main thread by queued calls, as the job must touch no widget itself.
//
// Its stack is as large as the main thread's usual 8 MiB, so that the recursion reaches the
// largest n in every build, the sanitizers' included, whatever `ulimit -s` says; a job reads
// its bounds first (core::ReadThisThreadsStack), so that a timed run can check that its n fits.
class MeasuringThread final : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t kStackBytes = 8 * 1024 * 1024;

    // What a job measures with, made and called on the measuring thread: the program's own,
    // unless a test gives others.
    struct Tools {
        // The steps it times: the buttons' own.
        std::function<std::unique_ptr<comparison::StepTimer>()> steps = [] {
            return std::make_unique<comparison::MeasuredSteps>(core::kSteadyClock);
        };
        // What measures each method's stack at an n.
        comparison::StackMeasure stacks = comparison::MeasureMethodStacks;
        // The thread's stack, where Merať and Kresliť graf compute.
        std::size_t stackBytes = kStackBytes;
    };

    // `disturbances`: the main window's runs, which pause the sampling.
    MeasuringThread(Tools tools, const comparison::Disturbances& disturbances,
                    QObject* parent = nullptr);
    // Asks the job to stop and waits for it.
    ~MeasuringThread() override;
    MeasuringThread(const MeasuringThread&) = delete;
    MeasuringThread& operator=(const MeasuringThread&) = delete;

    // Each method's stack at n, then rounds of samples of every kind summed up as a verdict.
    // A job that still runs is first stopped and waited for.
    void MeasureVerdict(std::int32_t n, const comparison::SamplerSettings& settings);
    // Each method's stack at every n, then the whole steps' time there.
    void DrawChart(std::vector<std::int32_t> ns, const comparison::SamplerSettings& settings);
    void RequestStop();

signals:
    void Progressed(double share);
    void Summarized(const comparison::ComparisonSummary& summary);
    void StacksMeasured(const comparison::MethodStacks& stacks);
    void PointMeasured(const comparison::KindPoint& point);
    void StackPointMeasured(const comparison::KindPoint& point);
    // Whether the job measured all it was asked to, rather than being stopped.
    void Ended(bool completed);
    void Failed(std::exception_ptr failure);

private:
    // Measures with the instruments it is given; whether it measured all it was asked to.
    using Job = std::function<bool(const comparison::Instruments&)>;
    void Start(Job job);
    void StopAndWait();

    Tools tools_;
    const comparison::Disturbances& disturbances_;
    std::stop_source stop_;
    std::unique_ptr<QThread> thread_;
};
