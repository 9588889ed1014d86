#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "core/ComparisonSampler.h"
#include "core/ComparisonSummary.h"
#include "core/Disturbances.h"
#include "ui/MeasuringThread.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

// Which method is faster at one n, and by how much: many interleaved samples of each method's
// step and of the step without the computation, on a thread of their own, summed up as a
// verdict in words and a table of figures. The main window's runs meanwhile are marked in
// `disturbances`, so that the samples they overlap are dropped.
class ComparisonWindow final : public QWidget {
    Q_OBJECT

public:
    ComparisonWindow(QWidget* parent, core::Disturbances& disturbances, std::int32_t n,
                     const core::SamplerSettings& settings = {});
    ~ComparisonWindow() override;

    void Measure();
    void Stop();
    // The figures as a tab-separated table, then the verdict, onto the clipboard.
    void CopyFigures() const;

    bool Measuring() const { return thread_.Running() && measuring_; }

signals:
    // A measurement ended, stopped or not, and its figures are shown.
    void Measured();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowProgress(double share);
    void ShowSummary(const core::ComparisonSummary& summary);
    void ShowFailure(std::exception_ptr failure);
    void SetMeasuring(bool measuring);
    void ShowVerdict(const QString& verdict);

    core::Disturbances& disturbances_;
    const core::SamplerSettings settings_;
    std::optional<core::ComparisonSummary> summary_;
    bool measuring_ = false;

    QSpinBox* nBox_;
    QPushButton* measureButton_;
    QPushButton* stopButton_;
    QPushButton* copyButton_;
    QProgressBar* progress_;
    QLabel* verdict_;
    QTableWidget* figures_;

    // Last, so that it stops before the widgets its job reports to are gone.
    MeasuringThread thread_;
};
