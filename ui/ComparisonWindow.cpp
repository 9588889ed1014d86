#include "ui/ComparisonWindow.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/ComparisonTable.h"
#include "core/LargestN.h"
#include "core/MeasuredSteps.h"
#include "core/SteadyClock.h"
#include "core/Verdict.h"
#include "platform/ExceptionReport.h"

namespace {

constexpr int kProgressSteps = 1000;

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text); }

}  // namespace

ComparisonWindow::ComparisonWindow(QWidget* parent, core::Disturbances& disturbances,
                                   std::int32_t n, const core::SamplerSettings& settings)
    : QWidget(parent, Qt::Window),
      disturbances_(disturbances),
      settings_(settings),
      nBox_(new QSpinBox),
      measureButton_(new QPushButton(tr("&Merať"))),
      stopButton_(new QPushButton(tr("&Zastaviť"))),
      copyButton_(new QPushButton(tr("&Kopírovať"))),
      progress_(new QProgressBar),
      verdict_(new QLabel),
      figures_(new QTableWidget) {
    setWindowTitle(tr("Porovnanie metód"));

    auto* nLabel = new QLabel(tr("&n"));
    nLabel->setBuddy(nBox_);
    nBox_->setRange(1, core::kLargestN);
    nBox_->setValue(n);
    nBox_->setAccessibleName(QStringLiteral("n"));

    stopButton_->setEnabled(false);
    copyButton_->setEnabled(false);

    progress_->setRange(0, kProgressSteps);
    progress_->setValue(0);
    progress_->setAccessibleName(tr("Priebeh merania"));

    // Plain text: the verdict holds no markup, and none may ever be read into it.
    verdict_->setTextFormat(Qt::PlainText);
    verdict_->setWordWrap(true);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    verdict_->setAccessibleName(tr("Výsledok porovnania"));
    verdict_->setMinimumWidth(verdict_->fontMetrics().averageCharWidth() * 60);
    ShowVerdict(
        tr("Stlačte Merať: program bude striedavo merať obe verzie a krok bez výpočtu "
           "asi 3 sekundy a potom povie, ktorá je rýchlejšia a o koľko."));

    figures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figures_->setAccessibleName(tr("Namerané hodnoty"));
    figures_->verticalHeader()->hide();
    figures_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    auto* controls = new QHBoxLayout;
    controls->addWidget(nLabel);
    controls->addWidget(nBox_);
    controls->addWidget(measureButton_);
    controls->addWidget(stopButton_);
    controls->addWidget(copyButton_);
    controls->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(progress_);
    layout->addWidget(verdict_);
    layout->addWidget(figures_, 1);

    // Room for the verdict's sentences and the table's columns without scrolling.
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.averageCharWidth() * 110, metrics.lineSpacing() * 24);

    connect(measureButton_, &QPushButton::clicked, this, &ComparisonWindow::Measure);
    connect(stopButton_, &QPushButton::clicked, this, &ComparisonWindow::Stop);
    connect(copyButton_, &QPushButton::clicked, this, &ComparisonWindow::CopyFigures);
}

ComparisonWindow::~ComparisonWindow() = default;

void ComparisonWindow::Measure() {
    const std::int32_t n = nBox_->value();
    SetMeasuring(true);
    progress_->setValue(0);
    thread_.Start([this, n, settings = settings_](std::stop_token stop) {
        try {
            core::MeasuredSteps steps(core::kSteadyClock);
            const auto progress = [this](double share) {
                QMetaObject::invokeMethod(
                    this, [this, share] { ShowProgress(share); }, Qt::QueuedConnection);
            };
            const core::ComparisonSummary summary = core::Summarize(core::SampleComparison(
                steps, core::kSteadyClock, n, settings, stop, &disturbances_, progress));
            QMetaObject::invokeMethod(
                this, [this, summary] { ShowSummary(summary); }, Qt::QueuedConnection);
        } catch (...) {
            QMetaObject::invokeMethod(
                this, [this, failure = std::current_exception()] { ShowFailure(failure); },
                Qt::QueuedConnection);
        }
    });
}

void ComparisonWindow::Stop() { thread_.RequestStop(); }

void ComparisonWindow::CopyFigures() const {
    if (summary_) {
        QGuiApplication::clipboard()->setText(FromUtf8(core::ComparisonTable(*summary_)));
    }
}

void ComparisonWindow::closeEvent(QCloseEvent* event) {
    Stop();
    QWidget::closeEvent(event);
}

void ComparisonWindow::ShowProgress(double share) {
    if (measuring_) {
        progress_->setValue(static_cast<int>(share * kProgressSteps));
    }
}

void ComparisonWindow::ShowSummary(const core::ComparisonSummary& summary) {
    summary_ = summary;
    ShowVerdict(FromUtf8(core::VerdictText(summary)));
    const auto cells = core::ComparisonCells(summary);
    const auto& header = cells.front();
    figures_->setColumnCount(static_cast<int>(header.size()));
    figures_->setRowCount(static_cast<int>(cells.size()) - 1);
    for (int column = 0; column < figures_->columnCount(); ++column) {
        figures_->setHorizontalHeaderItem(
            column, new QTableWidgetItem(FromUtf8(header[static_cast<std::size_t>(column)])));
    }
    for (int row = 0; row < figures_->rowCount(); ++row) {
        const auto& rowCells = cells[static_cast<std::size_t>(row) + 1];
        for (int column = 0; column < figures_->columnCount(); ++column) {
            auto* item = new QTableWidgetItem(FromUtf8(rowCells[static_cast<std::size_t>(column)]));
            if (column > 0) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            figures_->setItem(row, column, item);
        }
    }
    figures_->resizeColumnsToContents();
    progress_->setValue(kProgressSteps);
    SetMeasuring(false);
    emit Measured();
}

void ComparisonWindow::ShowFailure(std::exception_ptr failure) {
    SetMeasuring(false);
    PassToApplication(failure);
}

void ComparisonWindow::SetMeasuring(bool measuring) {
    measuring_ = measuring;
    measureButton_->setEnabled(!measuring);
    nBox_->setEnabled(!measuring);
    stopButton_->setEnabled(measuring);
    copyButton_->setEnabled(!measuring && summary_.has_value());
}

// The verdict is the window's description too, so that a screen reader reads it with the
// window.
void ComparisonWindow::ShowVerdict(const QString& verdict) {
    verdict_->setText(verdict);
    setAccessibleDescription(verdict);
}
