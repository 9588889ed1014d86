// The timed run through the real window: the boxes' reads and compare-or-writes cost what
// they cost in the program, and that cost is set against the bare iterative 13!.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdint>
#include <string>

#include "bench/support/BareMethod.h"
#include "bench/support/RunCounters.h"
#include "bench/ui/AllocationCounter.h"
#include "core/Factorial.h"
#include "core/TimedRun.h"
#include "ui/Unit1.h"

namespace {

constexpr std::int32_t kN = 13;

// Allocations are counted apart for the runs whose time box kept its text: they are the
// repetitions alone, while writing a new time costs the box a layout of its text.
template <std::int32_t (*Method)(std::int32_t)>
void RunThroughTheWindow(benchmark::State& state, TForm1& form, TButton& button,
                         const TLabeledEdit& timeBox) {
    form.LabeledEdit1->UpdateUtf8Text("13");
    button.click();  // from here on the result box already shows 13!
    QCoreApplication::processEvents();

    std::chrono::steady_clock::duration elapsed{};
    double bare = 0;
    double bareIterative = 0;
    std::uint64_t allocations = 0;
    std::uint64_t allocationsKeepingTheTime = 0;
    int runsKeepingTheTime = 0;
    for (auto _ : state) {
        const std::string timeBefore(timeBox.Utf8Text());
        const std::uint64_t allocationsBefore = AllocationsSoFar();
        const auto start = std::chrono::steady_clock::now();
        button.click();
        const auto run = std::chrono::steady_clock::now() - start;
        const std::uint64_t allocated = AllocationsSoFar() - allocationsBefore;
        allocations += allocated;
        if (timeBox.Utf8Text() == timeBefore) {
            allocationsKeepingTheTime += allocated;
            ++runsKeepingTheTime;
        }
        state.SetIterationTime(std::chrono::duration<double>(run).count());
        elapsed += run;

        // Measured between the runs, so that both see the machine in the same state.
        bare += BareNanosecondsPerCall<Method>(kN, core::kTimedRunRepetitions);
        bareIterative += BareNanosecondsPerCall<IterativeFactorial>(kN, core::kTimedRunRepetitions);
        QCoreApplication::processEvents();  // paint the new time, as the event loop would
    }

    const auto runs = static_cast<double>(state.iterations());
    ReportPerRepetition(state, elapsed, bare / runs);
    state.counters["overhead_per_bare_iterative"] =
        state.counters["overhead_ns"] / (bareIterative / runs);
    state.counters["allocations_per_run"] = static_cast<double>(allocations) / runs;
    state.counters["runs_keeping_the_time"] = runsKeepingTheTime;
    state.counters["allocations_in_those_runs"] = static_cast<double>(allocationsKeepingTheTime);
}

template <std::int32_t (*Method)(std::int32_t)>
void Register(const char* name, TForm1& form, TButton& button, const TLabeledEdit& timeBox) {
    benchmark::RegisterBenchmark(name,
                                 [&form, &button, &timeBox](benchmark::State& state) {
                                     RunThroughTheWindow<Method>(state, form, button, timeBox);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    TForm1 form;
    form.show();
    Register<RecursiveFactorial>("RecursiveThroughTheWindow/13", form, *form.Button1,
                                 *form.LabeledEdit3);
    Register<IterativeFactorial>("IterativeThroughTheWindow/13", form, *form.Button2,
                                 *form.LabeledEdit4);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
