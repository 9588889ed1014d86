#include "ui/MeasuringThread.h"

#include <utility>

#include "comparison/ComparisonRun.h"
#include "comparison/CostAgainstN.h"
#include "core/LargestN.h"
#include "core/SteadyClock.h"
#include "core/ThreadStack.h"

MeasuringThread::MeasuringThread(Tools tools, const comparison::Disturbances& disturbances,
                                 QObject* parent)
    : QObject(parent), tools_(std::move(tools)), disturbances_(disturbances) {}

MeasuringThread::~MeasuringThread() { StopAndWait(); }

void MeasuringThread::MeasureVerdict(std::int32_t n, const comparison::SamplerSettings& settings) {
    Start([this, n, settings](const comparison::Instruments& instruments) {
        // Refused here, where it would run, as the main window refuses on its own thread.
        core::WithinLargestN(n);
        // First, as it is quick and exact; also where the timing is stopped early.
        emit StacksMeasured(tools_.stacks(n));
        const comparison::ComparisonSummary summary =
            comparison::RunComparison(instruments, n, settings);
        emit Summarized(summary);
        return !summary.Stopped();
    });
}

void MeasuringThread::DrawChart(std::vector<std::int32_t> ns,
                                const comparison::SamplerSettings& settings) {
    Start([this, ns = std::move(ns), settings](const comparison::Instruments& instruments) {
        // Refused here, where it would run, before anything is measured.
        core::WithinLargestN(ns.back());
        // The stack first: one call per method and n, so that its chart is there at once.
        return comparison::MeasureStackAgainstN(ns, tools_.stacks, instruments.stop,
                                                [this](const comparison::KindPoint& point) {
                                                    emit StackPointMeasured(point);
                                                }) &&
               comparison::MeasureCostAgainstN(
                   instruments, ns, settings,
                   [this](const comparison::KindPoint& point) { emit PointMeasured(point); });
    });
}

void MeasuringThread::RequestStop() { stop_.request_stop(); }

void MeasuringThread::Start(Job job) {
    StopAndWait();
    stop_ = std::stop_source();
    thread_.reset(QThread::create([this, job = std::move(job), stop = stop_.get_token()] {
        core::ReadThisThreadsStack();
        try {
            const std::unique_ptr<comparison::StepTimer> steps = tools_.steps();
            const comparison::Instruments instruments{
                .steps = *steps,
                .clock = core::kSteadyClock,
                .stop = stop,
                .disturbances = &disturbances_,
                .progress = [this](double share) { emit Progressed(share); }};
            emit Ended(job(instruments));
        } catch (...) {
            emit Failed(std::current_exception());
        }
    }));
    thread_->setStackSize(static_cast<uint>(tools_.stackBytes));
    thread_->start();
}

void MeasuringThread::StopAndWait() {
    if (thread_) {
        stop_.request_stop();
        thread_->wait();
        thread_.reset();
    }
}
