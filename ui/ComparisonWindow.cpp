#include "ui/ComparisonWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <chrono>

#include "chart/ChartQuantity.h"
#include "chart/NValuesToChart.h"
#include "core/LargestN.h"
#include "platform/ExceptionReport.h"
#include "platform/FromUtf8.h"
#include "report/ComparisonReport.h"
#include "report/DateAndTimeText.h"
#include "report/FigureWords.h"
#include "report/RunsTable.h"
#include "ui/FiguresTable.h"
#include "ui/chart/ChartFileDialog.h"
#include "ui/chart/ChartPicture.h"
#include "ui/chart/CostChart.h"
#include "ui/chart/SaveAsPng.h"
#include "ui/chart/StepPicture.h"

namespace {

constexpr int kProgressSteps = 1000;
constexpr int kFirstChartedN = 100;

// A box of n that keeps a whole number typed outside its range, as typed, rather than a value
// the user did not ask for: QSpinBox keeps its old value for one below the range and refuses the
// keystroke that leaves it above, so that 20001 became 2000. The window then says why it does not
// measure.
class NBox final : public QSpinBox {
public:
    NBox(std::int32_t smallest, std::int32_t value, const QString& accessibleName) {
        setRange(smallest, core::kLargestN);
        setValue(value);
        setAccessibleName(accessibleName);
    }

    QValidator::State validate(QString& input, int& position) const override {
        const QValidator::State state = QSpinBox::validate(input, position);
        bool whole = false;
        locale().toInt(input.trimmed(), &whole);
        return state == QValidator::Invalid && whole ? QValidator::Intermediate : state;
    }

protected:
    // QAbstractSpinBox puts its value back for a text it does not take as the focus leaves, as
    // when Merať is clicked.
    void focusOutEvent(QFocusEvent* event) override {
        const QString typed = lineEdit()->text();
        const bool taken = hasAcceptableInput();
        QSpinBox::focusOutEvent(event);
        if (!taken) lineEdit()->setText(typed);
    }
};

// `content` in a scroll area that shows no frame and no focus of its own: the Tab key goes
// from control to control.
QScrollArea* Scrolling(QWidget* content) {
    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

// Widgets one above the other, each as tall as it asks, sharing what is left over.
QWidget* Stacked(std::initializer_list<QWidget*> widgets) {
    auto* stacked = new QWidget;
    auto* layout = new QVBoxLayout(stacked);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets) layout->addWidget(widget);
    layout->addStretch();
    return stacked;
}

// Plain text that wraps and can be selected and copied: what the program says, never markup,
// and none may ever be read into it.
QLabel* Sentences() {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

// Whether the details under the headline were last left shown, on this computer.
class DetailsShown {
public:
    DetailsShown() : settings_(QStringLiteral("faktorial"), QStringLiteral("faktorial")) {}
    bool Get() { return settings_.value(kKey, false).toBool(); }
    void Set(bool shown) { settings_.setValue(kKey, shown); }

private:
    static constexpr QLatin1StringView kKey{"porovnanie/podrobnosti"};
    QSettings settings_;
};

QLabel* LabelFor(const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

// The check box's caption says how long a thorough measurement takes, in words read at a glance;
// a change to its length changes the caption too.
static_assert(comparison::kThoroughSettings.budget == std::chrono::minutes(1),
              "the check box says \"asi 1 minútu\"");

ComparisonWindow::ComparisonWindow(QWidget* parent, comparison::Disturbances& disturbances,
                                   std::int32_t n, const ComparisonSettings& settings)
    : QWidget(parent, Qt::Window),
      settings_(settings),
      session_(settings.verdict, settings.thoroughVerdict),
      nBox_(new NBox(1, n, QStringLiteral("n"))),
      chartNBox_(new NBox(2, kFirstChartedN, tr("graf do n"))),
      measureButton_(new QPushButton(tr("&Merať"))),
      thorough_(new QCheckBox(tr("dôkladne, asi 1 minú&tu"))),
      chartButton_(new QPushButton(tr("Kresliť &graf"))),
      stopButton_(new QPushButton(tr("&Zastaviť"))),
      copyButton_(new QPushButton(tr("&Kopírovať"))),
      saveButton_(new QPushButton(tr("&Uložiť graf…"))),
      showTime_(new QRadioButton(tr("graf ča&su"))),
      showStack_(new QRadioButton(tr("graf &pamäte"))),
      logarithmicN_(new QCheckBox(tr("&logaritmická os n"))),
      logarithmicValue_(new QCheckBox(tr("logaritmická zvislá &os"))),
      progress_(new QProgressBar),
      headline_(Sentences()),
      picture_(new StepPicture),
      detailsButton_(new QToolButton),
      verdict_(Sentences()),
      tabs_(new QTabWidget),
      figures_(new FiguresTable(tr("Namerané hodnoty"))),
      stackFigures_(new FiguresTable(tr("Zásobník metód"))),
      charts_(new QStackedWidget),
      timeChart_(new CostChart(chart::ChartQuantity::Time)),
      stackChart_(new CostChart(chart::ChartQuantity::Stack)),
      chartFigures_(new FiguresTable(tr("Hodnoty grafu"))),
      stackChartFigures_(new FiguresTable(tr("Hodnoty grafu pamäte"))),
      runFigures_(new FiguresTable(FromUtf8(report::RunsTableName()))),
      thread_(settings.measuring, disturbances) {
    setWindowTitle(tr("Porovnanie metód"));

    progress_->setRange(0, kProgressSteps);
    // Qt would write the share as "100%"; the program writes its numbers the Slovak way.
    connect(progress_, &QProgressBar::valueChanged, progress_, [this](int value) {
        progress_->setFormat(
            FromUtf8(report::WholePercentText(static_cast<double>(value) / kProgressSteps)));
    });
    progress_->setValue(0);
    progress_->setAccessibleName(tr("Priebeh merania"));

    // The answer first; the statistics behind it wait under Podrobnosti, folded as the user
    // last left them.
    QFont larger = headline_->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.15);
    headline_->setFont(larger);
    picture_->Clear();
    detailsButton_->setText(tr("Pod&robnosti"));
    detailsButton_->setAccessibleName(tr("Podrobnosti"));
    detailsButton_->setCheckable(true);
    detailsButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    detailsButton_->setAutoRaise(true);
    const auto showDetails = [this](bool shown) {
        detailsButton_->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
        verdict_->setVisible(shown);
    };
    detailsButton_->setChecked(DetailsShown().Get());
    showDetails(detailsButton_->isChecked());
    connect(detailsButton_, &QToolButton::toggled, this, [showDetails](bool shown) {
        showDetails(shown);
        DetailsShown().Set(shown);
    });
    TakeBoxN();

    comparisonTab_ = Stacked({figures_, stackFigures_});
    tabs_->addTab(comparisonTab_, tr("Porovnanie"));
    charts_->addWidget(timeChart_);
    charts_->addWidget(stackChart_);
    showTime_->setChecked(true);
    tabs_->addTab(charts_, tr("Graf"));
    tabs_->addTab(Stacked({chartFigures_, stackChartFigures_}), tr("Hodnoty grafu"));
    tabs_->addTab(runFigures_, FromUtf8(report::RunsCaption()));

    auto* verdictRow = new QHBoxLayout;
    verdictRow->addWidget(LabelFor(tr("&n"), nBox_));
    verdictRow->addWidget(nBox_);
    verdictRow->addWidget(measureButton_);
    verdictRow->addWidget(thorough_);
    verdictRow->addWidget(stopButton_);
    verdictRow->addWidget(copyButton_);
    verdictRow->addStretch();

    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(LabelFor(tr("graf &do n"), chartNBox_));
    chartRow->addWidget(chartNBox_);
    chartRow->addWidget(chartButton_);
    chartRow->addWidget(showTime_);
    chartRow->addWidget(showStack_);
    chartRow->addWidget(logarithmicN_);
    chartRow->addWidget(logarithmicValue_);
    chartRow->addWidget(saveButton_);
    chartRow->addStretch();

    // The verdict scrolls in an area of its own above the tabs, and the line between them
    // moves, so that a long verdict leaves the chart and the tables their room.
    const QFontMetrics metrics = fontMetrics();
    auto* answer = new QWidget;
    auto* answerLayout = new QVBoxLayout(answer);
    answerLayout->setContentsMargins(0, 0, 0, 0);
    answerLayout->addWidget(headline_);
    answerLayout->addWidget(picture_);
    answerLayout->addWidget(detailsButton_, 0, Qt::AlignLeft);
    answerLayout->addWidget(verdict_);
    answerLayout->addStretch();
    QScrollArea* verdictArea = Scrolling(answer);
    verdictArea->setMinimumHeight(metrics.lineSpacing() * 3);
    split_ = new QSplitter(Qt::Vertical);
    split_->addWidget(verdictArea);
    split_->addWidget(tabs_);
    split_->setChildrenCollapsible(false);
    split_->setStretchFactor(1, 1);
    split_->setSizes({metrics.lineSpacing() * 10, metrics.lineSpacing() * 24});

    // In a scroll area, so that the window can shrink to fit a small or magnified screen.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addLayout(verdictRow);
    layout->addLayout(chartRow);
    layout->addWidget(progress_);
    layout->addWidget(split_, 1);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(Scrolling(content));

    // Room for the verdict's sentences, the table's columns and a chart that can be read, and
    // for each row of controls without scrolling sideways.
    const QMargins margins = layout->contentsMargins();
    const int rowsWidth = std::max(verdictRow->sizeHint().width(), chartRow->sizeHint().width()) +
                          margins.left() + margins.right();
    resize(std::max(metrics.averageCharWidth() * 130, rowsWidth), metrics.lineSpacing() * 44);

    // A window beside the main one rather than one that belongs to it, so that the error box
    // of a failed press there, modal to the main window and what belongs to it, leaves Zastaviť
    // usable. The main window still owns it; closing that one alone ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    create();
    windowHandle()->setTransientParent(nullptr);

    connect(&thread_, &MeasuringThread::Progressed, this, &ComparisonWindow::ShowProgress,
            Qt::QueuedConnection);
    connect(&thread_, &MeasuringThread::Summarized, this, &ComparisonWindow::ShowSummary,
            Qt::QueuedConnection);
    connect(&thread_, &MeasuringThread::StacksMeasured, this, &ComparisonWindow::ShowStacks,
            Qt::QueuedConnection);
    connect(&thread_, &MeasuringThread::PointMeasured, this, &ComparisonWindow::AddChartPoint,
            Qt::QueuedConnection);
    connect(&thread_, &MeasuringThread::StackPointMeasured, this, &ComparisonWindow::AddStackPoint,
            Qt::QueuedConnection);
    connect(&thread_, &MeasuringThread::Ended, this, &ComparisonWindow::Finished,
            Qt::QueuedConnection);
    connect(&thread_, &MeasuringThread::Failed, this, &ComparisonWindow::ShowFailure,
            Qt::QueuedConnection);
    connect(measureButton_, &QPushButton::clicked, this, &ComparisonWindow::Measure);
    connect(chartButton_, &QPushButton::clicked, this, &ComparisonWindow::DrawChart);
    connect(stopButton_, &QPushButton::clicked, this, &ComparisonWindow::Stop);
    connect(copyButton_, &QPushButton::clicked, this, &ComparisonWindow::CopyFigures);
    connect(saveButton_, &QPushButton::clicked, this, &ComparisonWindow::SaveChart);
    // Every change of the box, a text it does not take included, tells whether the verdict is
    // still of its n: the spin box signals only the values it takes, and its editor only what
    // is typed.
    connect(nBox_, &QSpinBox::valueChanged, this, &ComparisonWindow::TakeBoxN);
    connect(nBox_->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
            &ComparisonWindow::TakeBoxN);
    for (CostChart* chart : {timeChart_, stackChart_}) {
        connect(logarithmicN_, &QCheckBox::toggled, chart, &CostChart::SetLogarithmicN);
        connect(logarithmicValue_, &QCheckBox::toggled, chart, &CostChart::SetLogarithmicValue);
    }
    connect(showStack_, &QRadioButton::toggled, this, &ComparisonWindow::ShowChosenChart);
    UpdateControls();
}

ComparisonWindow::~ComparisonWindow() = default;

void ComparisonWindow::Measure() {
    if (!TakesItsNumber(*nBox_, *measureButton_)) return;
    focusAfterMeasuring_ = measureButton_;
    session_.StartVerdict();
    StartMeasuring();
    thread_.MeasureVerdict(nBox_->value(),
                           thorough_->isChecked() ? settings_.thoroughVerdict : settings_.verdict);
}

void ComparisonWindow::DrawChart() {
    if (!TakesItsNumber(*chartNBox_, *chartButton_)) return;
    focusAfterMeasuring_ = chartButton_;
    const std::int32_t largestN = chartNBox_->value();
    std::vector<std::int32_t> ns = chart::NValuesToChart(
        largestN, logarithmicN_->isChecked() ? chart::NSpacing::Geometric : chart::NSpacing::Even);
    session_.StartChart(static_cast<int>(ns.size()));
    ShowTables();
    for (CostChart* chart : {timeChart_, stackChart_}) {
        chart->Clear();
        chart->SetLargestN(largestN);
    }
    tabs_->setCurrentWidget(charts_);
    StartMeasuring();
    thread_.DrawChart(std::move(ns), settings_.chartPerN);
}

void ComparisonWindow::Stop() { thread_.RequestStop(); }

void ComparisonWindow::TakeN(std::int32_t n, const std::string& notice) {
    if (measuring_) return;
    nBox_->setValue(n);
    ShowNotice(notice);
}

bool ComparisonWindow::TakesItsNumber(QSpinBox& box, const QPushButton& button) {
    if (box.hasAcceptableInput()) return true;
    ShowNotice(report::RefusedBoxNotice(box.accessibleName().toStdString(), box.minimum(),
                                        box.maximum(), button.text().remove(u'&').toStdString()));
    box.setFocus(Qt::OtherFocusReason);
    box.selectAll();
    return false;
}

void ComparisonWindow::CopyFigures() const {
    QGuiApplication::clipboard()->setText(FromUtf8(report::CopiedText(session_)));
}

void ComparisonWindow::SaveChart() {
    ChartFileDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    try {
        CostChart& chart = ShownChart();
        const QDate today = QDate::currentDate();
        const QString date = FromUtf8(report::DateText(today.year(), today.month(), today.day()));
        SaveAsPng(TitledPicture(chart, chart.Title(date)), dialog.selectedFiles().constFirst());
    } catch (...) {
        PassToApplication(std::current_exception());
    }
}

void ComparisonWindow::closeEvent(QCloseEvent* event) {
    Stop();
    QWidget::closeEvent(event);
}

void ComparisonWindow::StartMeasuring() {
    measuring_ = true;
    progress_->setValue(0);
    ShowVerdict();
    UpdateControls();
}

void ComparisonWindow::ShowProgress(double share) {
    if (measuring_) {
        progress_->setValue(static_cast<int>(share * kProgressSteps));
    }
}

void ComparisonWindow::ShowSummary(const comparison::ComparisonSummary& summary) {
    const QTime now = QTime::currentTime();
    session_.AddSummary(summary, report::TimeOfDayText(now.hour(), now.minute(), now.second()));
    ShowVerdict();
    ShowTables();
    tabs_->setCurrentWidget(comparisonTab_);
}

void ComparisonWindow::ShowStacks(const comparison::MethodStacks& stacks) {
    // As the stacks arrive, beside them: the figure the main window refuses by.
    session_.SetStacks(stacks, settings_.mainThreadRoom());
    ShowTables();
    ShowVerdict();
}

void ComparisonWindow::AddChartPoint(const comparison::KindPoint& point) {
    session_.AddPoint(chart::ChartQuantity::Time, point);
    timeChart_->AddPoint(point.kind, point.point);
    ShowTables();
}

void ComparisonWindow::AddStackPoint(const comparison::KindPoint& point) {
    session_.AddPoint(chart::ChartQuantity::Stack, point);
    stackChart_->AddPoint(point.kind, point.point);
    ShowTables();
}

void ComparisonWindow::ShowChosenChart() {
    charts_->setCurrentWidget(&ShownChart());
    UpdateControls();
}

CostChart& ComparisonWindow::ShownChart() const {
    return showStack_->isChecked() ? *stackChart_ : *timeChart_;
}

void ComparisonWindow::Finished(bool completed) {
    measuring_ = false;
    if (completed) progress_->setValue(kProgressSteps);
    session_.Ended(completed);
    if (!completed && session_.PlannedN() > 0) {
        for (CostChart* chart : {timeChart_, stackChart_}) chart->MarkStopped(session_.PlannedN());
    }
    ShowVerdict();
    UpdateControls();
    emit Measured();
}

void ComparisonWindow::ShowFailure(std::exception_ptr failure) {
    measuring_ = false;
    UpdateControls();
    PassToApplication(failure);
    emit Measured();
}

void ComparisonWindow::UpdateControls() {
    const auto starting = StartingControls();
    QWidget* const focused = focusWidget();
    // Where the focus is on a control about to be disabled, it moves first, between the control
    // that started and Zastaviť: Qt would pass it on to the next one in the Tab order, from
    // Merať past Zastaviť to the axis's box, which a second Space then ticked.
    if (measuring_) {
        stopButton_->setEnabled(true);
        if (std::ranges::find(starting, focused) != starting.end()) {
            focusAfterMeasuring_ = focused;
            stopButton_->setFocus(Qt::OtherFocusReason);
        }
    } else {
        for (QWidget* control : starting) {
            control->setEnabled(true);
        }
        if (focused == stopButton_) focusAfterMeasuring_->setFocus(Qt::OtherFocusReason);
    }
    for (QWidget* control : starting) {
        control->setEnabled(!measuring_);
    }
    stopButton_->setEnabled(measuring_);
    copyButton_->setEnabled(!measuring_ && session_.HasFigures());
    saveButton_->setEnabled(!measuring_ && !session_.Points(ShownChart().Quantity()).empty());
}

std::array<QWidget*, 5> ComparisonWindow::StartingControls() const {
    return {measureButton_, nBox_, thorough_, chartButton_, chartNBox_};
}

void ComparisonWindow::ShowVerdict() {
    const std::string details = report::DetailsText(session_);
    headline_->setText(FromUtf8(report::AnswerText(session_)));
    verdict_->setText(FromUtf8(details));
    detailsButton_->setVisible(!details.empty());
    setAccessibleDescription(FromUtf8(report::DescriptionText(session_)));
    if (const auto& summary = session_.Summary()) {
        picture_->Show(*summary, session_.Stacks());
        GiveTheAnswerItsRoom();
    } else {
        picture_->Clear();
    }
}

void ComparisonWindow::ShowTables() {
    const report::SessionTables tables = report::TablesOf(session_);
    figures_->Show(tables.comparison);
    stackFigures_->Show(tables.stacks);
    runFigures_->Show(tables.runs);
    chartFigures_->Show(tables.timeChart);
    stackChartFigures_->Show(tables.stackChart);
}

void ComparisonWindow::GiveTheAnswerItsRoom() {
    const QList<int> sizes = split_->sizes();
    if (sizes.size() != 2) return;
    const auto* area = static_cast<const QScrollArea*>(split_->widget(0));
    const int spacing = area->widget()->layout()->spacing();
    const int needed = headline_->heightForWidth(area->viewport()->width()) + spacing +
                       picture_->sizeHint().height() + spacing +
                       detailsButton_->sizeHint().height() + 2 * area->frameWidth();
    const int total = sizes[0] + sizes[1];
    const int tablesNeed = tabs_->tabBar()->sizeHint().height() +
                           comparisonTab_->sizeHint().height() +
                           2 * tabs_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int answer = std::min(needed, std::max(sizes[0], total - tablesNeed));
    if (answer > sizes[0]) split_->setSizes({answer, total - answer});
}

void ComparisonWindow::ShowNotice(const std::string& notice) {
    session_.SetNotice(notice);
    ShowVerdict();
}

void ComparisonWindow::TakeBoxN() {
    session_.SetBoxN(nBox_->text().toStdString(),
                     nBox_->hasAcceptableInput() ? std::optional(nBox_->value()) : std::nullopt);
    ShowVerdict();
}
