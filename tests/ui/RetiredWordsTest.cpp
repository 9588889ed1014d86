#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QSpinBox>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <chrono>
#include <cmath>
#include <memory>

#include "report/StepKindName.h"
#include "report/Terms.h"
#include "testing/FakeSteps.h"
#include "testing/ManualClock.h"
#include "tests/ui/ComparisonFixture.h"
#include "ui/chart/CostChart.h"

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Each kind's time of one repetition, fixed plus per n: both methods growing with n, the
// recursion faster, and a step's own cost on top.
struct Cost {
    double fixed;
    double perN;
};
constexpr comparison::PerKind<Cost> kCosts{
    {Cost{8, 2.0}, Cost{8, 0.9}, Cost{8, 0}, Cost{1, 2.0}, Cost{1, 0.9}}};

// Every sample a few per cent off in a pattern of its own, so that the intervals have a width
// and the samples scatter enough for the verdict to warn.
std::chrono::nanoseconds FakeDuration(const fake::FakeSteps::Call& call, int index) {
    const Cost& cost = kCosts[call.kind];
    const double off = 1.0 + 0.04 * ((index * 5) % 7 - 3);
    return std::chrono::nanoseconds(
        std::llround((cost.fixed + cost.perN * call.n) * call.repetitions * off));
}

// Every text the window shows, or gives a screen reader, as it stands: its title, what each
// widget shows, its accessible texts and tooltip, the tabs, the tables' headers and cells, and
// each chart's axes, legend and the tooltip of every point.
QStringList TextsOf(QWidget& window) {
    QStringList texts{window.windowTitle()};
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        texts << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip();
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget)) {
            for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description,
                                                 QAccessible::Value, QAccessible::Help}) {
                texts << accessible->text(kind);
            }
        }
        if (const auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (const auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (const auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                texts << tabs->tabText(tab) << tabs->tabToolTip(tab);
            }
        }
        if (const auto* table = qobject_cast<QTableWidget*>(widget)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                texts << table->horizontalHeaderItem(column)->text();
                for (int row = 0; row < table->rowCount(); ++row) {
                    texts << table->item(row, column)->text();
                }
            }
        }
        if (const auto* chart = qobject_cast<CostChart*>(widget)) {
            const ChartLayout layout = chart->Layout();
            texts << NAxisTitle();
            for (const ChartAxis* axis : {&layout.n, &layout.value}) {
                for (const QString& label : axis->labels) texts << label;
            }
            for (const LegendEntry& entry : layout.legend) texts << entry.text;
            for (const comparison::StepKind kind : comparison::kWholeSteps) {
                for (const stats::MeasuredPoint& point : chart->Points(kind)) {
                    texts << chart->ToolTipAt(layout.Position(point));
                }
            }
        }
    }
    return texts;
}

QStringList CopiedTexts(const QWidget& window) {
    ButtonOf(window, "Kopírovať")->click();
    return {QGuiApplication::clipboard()->text()};
}

// The texts that hold a word the comparison no longer uses, each with the word.
QStringList WithRetiredWords(const QStringList& texts) {
    QStringList found;
    for (const QString& text : texts) {
        for (const report::RetiredWord& retired : report::kRetiredWords) {
            const QString word = FromView(retired.word);
            if (text.contains(word, Qt::CaseInsensitive)) {
                found << QStringLiteral("\u201E%1\u201C (say \u201E%2\u201C) in: %3")
                             .arg(word, FromView(retired.instead), text);
            }
        }
    }
    return found;
}

// Through everything the window can say after measuring fake steps: its first words, a run's
// verdict, a thorough run's with the two runs pooled, a verdict for another n than the box's,
// the stack's sentences and tables, both charts, and the copy of it all.
TEST_F(Comparison, SaysNoRetiredWordAnywhere) {
    fake::ManualClock clock;
    ComparisonSettings settings = WithFakeStacks(8 * 1024 * 1024);
    settings.measuring.steps = [&clock] {
        return std::make_unique<fake::FakeSteps>(clock, FakeDuration);
    };
    ComparisonWindow window(nullptr, disturbances, 13, settings);
    window.show();
    QStringList texts = TextsOf(window);

    MeasureAndWait(window);
    texts << TextsOf(window);
    window.findChild<QCheckBox*>()->setChecked(true);
    MeasureAndWait(window);
    texts << TextsOf(window) << CopiedTexts(window);
    window.findChild<QSpinBox*>()->setValue(14);
    texts << TextsOf(window);
    DrawChartAndWait(window, 20);
    texts << TextsOf(window) << CopiedTexts(window);

    const QString all = texts.join(u'\n');
    // What the window said is all there: the kinds, the ratio, the legend's slopes.
    for (const std::string_view said :
         {std::string_view(report::kRatioOfSteps), std::string_view(report::kRatioOfComputations),
          report::kPerOneMoreN, report::kStartedAt}) {
        EXPECT_TRUE(all.contains(FromView(said))) << said;
    }
    for (const comparison::StepKind kind : comparison::kAllStepKinds) {
        EXPECT_TRUE(all.contains(FromView(report::StepKindName(kind))));
    }
    const QStringList found = WithRetiredWords(texts);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

}  // namespace
