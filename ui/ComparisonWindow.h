#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "comparison/ComparisonSampler.h"
#include "comparison/ComparisonSummary.h"
#include "comparison/CostAgainstN.h"
#include "comparison/Disturbances.h"
#include "comparison/KindPoint.h"
#include "comparison/MethodStacks.h"
#include "core/LargestN.h"
#include "report/ComparisonSession.h"
#include "ui/MeasuringThread.h"

class FiguresTable;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QSplitter;
class QTabWidget;
class QToolButton;
class StepPicture;
class CostChart;

// How a comparison samples: for its verdict, and at each n of its chart.
struct ComparisonSettings {
    comparison::SamplerSettings verdict;
    // Merať with "dôkladne" ticked: long enough to meet the processor's states.
    comparison::SamplerSettings thoroughVerdict = comparison::kThoroughSettings;
    comparison::SamplerSettings chartPerN = comparison::kCostSamplerSettings;
    // What the measuring thread measures with.
    MeasuringThread::Tools measuring = {};
    // What the main thread, where the buttons compute, holds for the recursion: asked on it.
    std::function<std::size_t()> mainThreadRoom = core::RoomForRecursion;
};

// Which method is faster, how much stack each takes, and how both grow with n. Merať measures
// each method's stack at one n, then takes rounds of samples of each method's step, of the step
// without the computation and of the methods bare, and sums them up as a verdict in words and
// tables of figures; every run is kept beside the others, and what the runs at one n say
// together is stated. Kresliť graf measures the methods' stack and then the three whole steps'
// time at about 20 n and draws either, as chosen. Both measure on a thread of their own,
// one at a time. The main window's runs meanwhile are marked in `disturbances`, which pauses
// the sampling. What it has measured and what it says of it are report::ComparisonSession's and
// report/ComparisonReport.h's; the window passes on what happens and shows what they say.
class ComparisonWindow final : public QWidget {
    Q_OBJECT

public:
    ComparisonWindow(QWidget* parent, comparison::Disturbances& disturbances, std::int32_t n,
                     const ComparisonSettings& settings = {});
    ~ComparisonWindow() override;

    // Each starts only where its box holds a number it takes; otherwise the window says why and
    // the box keeps the focus.
    void Measure();
    void DrawChart();
    void Stop();
    // Every figure measured, as tab-separated tables with the verdict, onto the clipboard.
    void CopyFigures() const;
    // Asks where, then saves the chart shown, of time or of stack, as PNG; a failure goes to
    // the error box.
    void SaveChart();

    bool Measuring() const { return measuring_; }

    // The n of the next measurement, unless one is running; `notice`, when given, is said in the
    // window: why it is this n and not the main window's (report::StartingNOf).
    void TakeN(std::int32_t n, const std::string& notice);

signals:
    // A measurement ended, stopped or not, and what it measured is shown.
    void Measured();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Before a job starts on the measuring thread: its progress, its end and its failure come
    // back here by queued calls.
    void StartMeasuring();
    // Whether the box holds a number in its range; where not, says so and keeps the focus there.
    bool TakesItsNumber(QSpinBox& box, const QPushButton& button);
    void ShowProgress(double share);
    void ShowSummary(const comparison::ComparisonSummary& summary);
    void ShowStacks(const comparison::MethodStacks& stacks);
    void AddChartPoint(const comparison::KindPoint& point);
    void AddStackPoint(const comparison::KindPoint& point);
    // The chart of time or of stack, as the choice says.
    void ShowChosenChart();
    CostChart& ShownChart() const;
    // The progress bar stays where a stopped job left it.
    void Finished(bool completed);
    void ShowFailure(std::exception_ptr failure);
    // The session's answer and details, and its picture; a screen reader gets all of it with
    // the window.
    void ShowVerdict();
    // The session's tables, each where the window shows it.
    void ShowTables();
    void ShowNotice(const std::string& notice);
    // Tells the session what the n box holds, and shows whether the verdict is still of it.
    void TakeBoxN();
    // Moves the line between the answer and the tabs down until the headline and its picture
    // show whole, as far as the comparison's tables keep every row in view; never up, so that
    // a line the user moved stays where it is if the answer fits.
    void GiveTheAnswerItsRoom();
    void UpdateControls();
    // What starts a measurement or sets what it measures: off while one runs.
    std::array<QWidget*, 5> StartingControls() const;

    const ComparisonSettings settings_;
    report::ComparisonSession session_;
    bool measuring_ = false;
    // Where the focus goes back from Zastaviť as a measurement ends: what started it.
    QWidget* focusAfterMeasuring_ = nullptr;

    QSpinBox* nBox_;
    QSpinBox* chartNBox_;
    QPushButton* measureButton_;
    QCheckBox* thorough_;
    QPushButton* chartButton_;
    QPushButton* stopButton_;
    QPushButton* copyButton_;
    QPushButton* saveButton_;
    QRadioButton* showTime_;
    QRadioButton* showStack_;
    QCheckBox* logarithmicN_;
    QCheckBox* logarithmicValue_;
    QProgressBar* progress_;
    QLabel* headline_;
    StepPicture* picture_;
    QToolButton* detailsButton_;
    QLabel* verdict_;  // the details
    QSplitter* split_ = nullptr;
    QTabWidget* tabs_;
    QWidget* comparisonTab_ = nullptr;
    FiguresTable* figures_;
    FiguresTable* stackFigures_;
    QStackedWidget* charts_;
    CostChart* timeChart_;
    CostChart* stackChart_;
    FiguresTable* chartFigures_;
    FiguresTable* stackChartFigures_;
    FiguresTable* runFigures_;

    // Last, so that it stops before the widgets its job reports to are gone.
    MeasuringThread thread_;
};
