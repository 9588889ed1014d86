// The timed run through the real window: the boxes' reads and compare-or-writes cost what
// they cost in the program, and that cost is set against the bare iterative 13!.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "bench/support/BareMethod.h"
#include "bench/support/CountingClock.h"
#include "bench/support/RunCounters.h"
#include "core/Factorial.h"
#include "core/TimedRun.h"
#include "ui/ComparisonWindow.h"
#include "ui/Unit1.h"

namespace {

constexpr std::int32_t kN = 13;

// Each click is one run. Its repetitions are timed and counted between the run's own two
// clock readings; what the click does besides (the busy cursor, the time box and its
// description) is counted per click.
template <std::int32_t (*Method)(std::int32_t)>
void RunThroughTheWindow(benchmark::State& state, TForm1& form, TButton& button,
                         const CountingClock& clock) {
    form.LabeledEdit1->UpdateUtf8Text("13");
    button.click();  // from here on the result box already shows 13!
    QCoreApplication::processEvents();

    std::chrono::steady_clock::duration elapsed{};
    double bare = 0;
    double bareIterative = 0;
    std::uint64_t allocationsPerClick = 0;
    std::uint64_t allocationsInRepetitions = 0;
    for (auto _ : state) {
        const std::uint64_t allocationsBefore = AllocationsSoFar();
        button.click();
        allocationsPerClick += AllocationsSoFar() - allocationsBefore;
        allocationsInRepetitions += clock.AllocationsInLastSpan();
        state.SetIterationTime(std::chrono::duration<double>(clock.LastSpan()).count());
        elapsed += clock.LastSpan();

        // Measured between the runs, so that both see the machine in the same state.
        bare += BareNanosecondsPerCall<Method>(kN, core::kTimedRunRepetitions);
        bareIterative += BareNanosecondsPerCall<IterativeFactorial>(kN, core::kTimedRunRepetitions);
        QCoreApplication::processEvents();  // paint the new time, as the event loop would
    }

    const auto runs = static_cast<double>(state.iterations());
    ReportPerRepetition(state, elapsed, bare / runs);
    state.counters["overhead_per_bare_iterative"] =
        state.counters["overhead_ns"] / (bareIterative / runs);
    state.counters["allocations_per_repetition"] =
        static_cast<double>(allocationsInRepetitions) / (runs * core::kTimedRunRepetitions);
    state.counters["allocations_per_click"] = static_cast<double>(allocationsPerClick) / runs;
}

template <std::int32_t (*Method)(std::int32_t)>
void Register(const char* name, TForm1& form, TButton& button, const CountingClock& clock) {
    benchmark::RegisterBenchmark(name,
                                 [&form, &button, &clock](benchmark::State& state) {
                                     RunThroughTheWindow<Method>(state, form, button, clock);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// The process's peak resident memory so far, from the kernel's own account.
double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

// From the press of Button3 to the comparison window laid out and painted, each time in a new
// main window, as the first press opens it; and the peak memory with it open beside the peak
// with the main window alone.
void OpenTheComparison(benchmark::State& state, double peakWithoutMiB) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TForm1>();
        form->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        form->Button3Click();
        QCoreApplication::processEvents();

        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    state.counters["peak_without_MiB"] = peakWithoutMiB;
    state.counters["peak_with_MiB"] = PeakResidentMiB();
}

// Runs the event loop for `most`, or until the window's measurement ends, whichever comes first.
void RunEvents(std::chrono::milliseconds most, const ComparisonWindow* untilMeasured = nullptr) {
    QEventLoop loop;
    QTimer::singleShot(most, &loop, &QEventLoop::quit);
    if (untilMeasured != nullptr) {
        QObject::connect(untilMeasured, &ComparisonWindow::Measured, &loop, &QEventLoop::quit);
    }
    loop.exec();
}

// From the press of Zastaviť to the end of the measurement, in the real window with the real
// steps at n, each time well into a run of Merať, as a user stops it: what the sampler takes to
// see the stop, to sum up and hand the figures back, and the window to take them.
void StopLatency(benchmark::State& state) {
    comparison::Disturbances disturbances;
    ComparisonWindow window(nullptr, disturbances, static_cast<std::int32_t>(state.range(0)));
    window.show();
    QPushButton* stop = nullptr;
    for (auto* button : window.findChildren<QPushButton*>()) {
        if (button->text() == QString::fromUtf8("&Zastaviť")) stop = button;
    }
    double longest = 0;
    double total = 0;
    for (auto _ : state) {
        window.Measure();
        RunEvents(std::chrono::milliseconds(300));
        const auto pressed = std::chrono::steady_clock::now();
        stop->click();
        if (window.Measuring()) {
            RunEvents(std::chrono::seconds(30), &window);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed).count();
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds * 1e3);
        total += seconds * 1e3;
    }
    state.counters["stop_ms"] = total / static_cast<double>(state.iterations());
    state.counters["longest_stop_ms"] = longest;
    // What a user takes for at once.
    constexpr int kLongestStopMs = 100;
    if (longest > kLongestStopMs) {
        std::string why = "a stop took longer than ";
        why += std::to_string(kLongestStopMs);
        why += " ms";
        state.SkipWithError(why.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const CountingClock clock;
    TForm1 form(nullptr, clock);
    form.show();
    Register<RecursiveFactorial>("RecursiveThroughTheWindow/13", form, *form.Button1, clock);
    Register<IterativeFactorial>("IterativeThroughTheWindow/13", form, *form.Button2, clock);
    const double peakWithoutMiB = PeakResidentMiB();
    benchmark::RegisterBenchmark("OpenTheComparison", OpenTheComparison, peakWithoutMiB)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StopLatency", StopLatency)
        ->Arg(13)
        ->Arg(1000)
        ->Arg(20000)
        ->Iterations(10)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
