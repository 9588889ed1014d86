#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/ComparisonSampler.h"
#include "core/ComparisonSummary.h"
#include "core/CostAgainstN.h"
#include "core/Disturbances.h"
#include "core/TimingPoint.h"
#include "ui/MeasuringThread.h"

class FiguresTable;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TimingChart;

// How a comparison samples: for its verdict, and at each n of its chart.
struct ComparisonSettings {
    core::SamplerSettings verdict;
    core::SamplerSettings chartPerN = core::kCostSamplerSettings;
};

// Which method is faster, and how each method's cost grows with n. Merať takes many
// interleaved samples of each method's step and of the step without the computation at one
// n, and sums them up as a verdict in words and a table of figures; Kresliť graf measures the
// three at about 20 n and draws them. Both measure on a thread of their own, one at a time.
// The main window's runs meanwhile are marked in `disturbances`, which pauses the sampling.
class ComparisonWindow final : public QWidget {
    Q_OBJECT

public:
    ComparisonWindow(QWidget* parent, core::Disturbances& disturbances, std::int32_t n,
                     const ComparisonSettings& settings = {});
    ~ComparisonWindow() override;

    void Measure();
    void DrawChart();
    void Stop();
    // Every figure measured, as tab-separated tables with the verdict, onto the clipboard.
    void CopyFigures() const;
    // Asks where, then saves the chart as PNG; a failure goes to the error box.
    void SaveChart();

    bool Measuring() const { return measuring_; }

signals:
    // A measurement ended, stopped or not, and what it measured is shown.
    void Measured();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using Job = std::function<void(std::stop_token, const core::SamplingProgress&)>;
    // Runs the job on the measuring thread; its progress, its end and its failure come back
    // here by queued calls.
    void StartMeasuring(Job job);
    void ShowProgress(double share);
    void ShowSummary(const core::ComparisonSummary& summary);
    void AddChartPoint(const core::KindTimingPoint& point);
    void Finished();
    void ShowFailure(std::exception_ptr failure);
    void ShowVerdict(const QString& verdict);
    void UpdateControls();

    core::Disturbances& disturbances_;
    const ComparisonSettings settings_;
    std::optional<core::ComparisonSummary> summary_;
    std::vector<core::KindTimingPoint> chartPoints_;
    bool measuring_ = false;

    QSpinBox* nBox_;
    QSpinBox* chartNBox_;
    QPushButton* measureButton_;
    QPushButton* chartButton_;
    QPushButton* stopButton_;
    QPushButton* copyButton_;
    QPushButton* saveButton_;
    QCheckBox* logarithmicN_;
    QCheckBox* logarithmicTime_;
    QProgressBar* progress_;
    QLabel* verdict_;
    QTabWidget* tabs_;
    FiguresTable* figures_;
    TimingChart* chart_;
    FiguresTable* chartFigures_;

    // Last, so that it stops before the widgets its job reports to are gone.
    MeasuringThread thread_;
};
