#pragma once

#include <atomic>
#include <cstdint>

namespace comparison {

// Tells a comparison measuring on its own thread when the main window ran a method meanwhile:
// such a run shares the processor with the samples and would spoil both figures. The main
// window marks each of its runs (they never overlap one another); the sampler reads the
// counter before and after each sample and drops the sample if a run touched it.
class Disturbances {
public:
    void BeginRun() { runCounter_.fetch_add(1); }
    void EndRun() { runCounter_.fetch_add(1); }

    // Counts runs begun and ended.
    std::uint64_t RunCounter() const { return runCounter_.load(); }

    bool RunInProgress() const { return InProgress(RunCounter()); }

    // Whether no run was in progress at `before` and none began until `after`.
    static bool Undisturbed(std::uint64_t before, std::uint64_t after) {
        return before == after && !InProgress(before);
    }

private:
    // A run adds one as it begins and one as it ends: the counter is odd while it lasts.
    static bool InProgress(std::uint64_t counter) { return counter % 2 == 1; }

    std::atomic<std::uint64_t> runCounter_{0};
};

// Marks one run of the main window for as long as it lives.
class DisturbingRun {
public:
    explicit DisturbingRun(Disturbances& disturbances) : disturbances_(disturbances) {
        disturbances_.BeginRun();
    }
    ~DisturbingRun() { disturbances_.EndRun(); }
    DisturbingRun(const DisturbingRun&) = delete;
    DisturbingRun& operator=(const DisturbingRun&) = delete;

private:
    Disturbances& disturbances_;
};

}  // namespace comparison
