#pragma once

#include <QThread>
#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>

// One measurement at a time on a thread of its own, away from the windows: the job gets a stop
// token, checks it between samples and hands its results to a window by queued calls, as it
// must touch no widget itself.
//
// Its stack is as large as the main thread's usual 8 MiB, so that the recursion reaches the
// largest n in every build, the sanitizers' included, whatever `ulimit -s` says; a job reads
// its bounds first (core::ReadThisThreadsStack), so that a timed run can check that its n fits.
class MeasuringThread final {
public:
    static constexpr std::size_t kStackBytes = 8 * 1024 * 1024;

    explicit MeasuringThread(std::size_t stackBytes = kStackBytes) : stackBytes_(stackBytes) {}
    // Asks the job to stop and waits for it.
    ~MeasuringThread();
    MeasuringThread(const MeasuringThread&) = delete;
    MeasuringThread& operator=(const MeasuringThread&) = delete;

    // Starts the job; one that still runs is first stopped and waited for.
    void Start(std::function<void(std::stop_token)> job);
    void RequestStop();

private:
    void StopAndWait();

    std::size_t stackBytes_;
    std::stop_source stop_;
    std::unique_ptr<QThread> thread_;
};
