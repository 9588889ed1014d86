/*
 * Draws what one step of each method is made of: a lane for its computation, a lane for the step's
 * cost below it, and an outline around both for the whole step. Show() takes over a summary only
 * when it is complete and otherwise empties and hides the picture. Painting works from those
 * copies alone: it measures the texts at both sides, scales the longest step to the space between
 * them, and ends with a legend line. The layout counts on two methods of two lanes each.
 */
#include "ui/chart/StepPicture.h"

#include <QPainter>
#include <algorithm>
#include <optional>
#include <string>

#include "chart/StepBreakdown.h"
#include "platform/FromUtf8.h"
#include "report/Headline.h"
#include "report/StepKindName.h"
#include "report/StepPictureWords.h"
#include "report/Terms.h"
#include "ui/chart/ChartColours.h"

namespace {

QString Text(const std::string& text) { return FromUtf8(text); }
QString Text(std::string_view text) { return FromUtf8(std::string(text)); }

double Nanoseconds(const comparison::ComparisonSummary& summary, comparison::StepKind kind) {
    return summary.kinds[kind].nanoseconds.value;
}

// The rows' lines: each method's two lanes, and the legend's line.
constexpr int kLines = 2 * 2 + 1;

}  // namespace

StepPicture::StepPicture() {
    setAccessibleName(tr("Obrázok: z čoho je krok"));
    // The height is fixed at the hint's, as the rows are measured in text lines and would gain
    // nothing from more; only the width stretches the bars.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StepPicture::Show(const comparison::ComparisonSummary& summary,
                       const comparison::MethodStacks* stacks) {
    // All kinds must be sampled, since the breakdown needs the whole step, the computation alone
    // and the looked-up step together.
    const bool complete =
        summary.Enough() &&
        std::ranges::all_of(comparison::kAllStepKinds, [&summary](comparison::StepKind kind) {
            return summary.Sampled(kind);
        });
    if (!complete) {
        Clear();
        return;
    }
    // Copied, so that the caller's summary need not outlive the call; a paint may come much later.
    summary_ = summary;
    // Stacks of an earlier summary must not stay beside the new times. New ones are taken only if
    // measured at the same n; without them the rows show times alone.
    stacks_.reset();
    if (stacks != nullptr && stacks->n == summary.n) stacks_ = *stacks;
    setAccessibleDescription(Text(report::StepPictureDescription(summary)));
    setVisible(true);
    update();
}

void StepPicture::Clear() {
    summary_.reset();
    stacks_.reset();
    setAccessibleDescription({});
    setVisible(false);
}

QSize StepPicture::sizeHint() const {
    // Five text lines high: at a line spacing of 20 pixels, 100.
    return {fontMetrics().averageCharWidth() * 80, fontMetrics().lineSpacing() * kLines};
}

QSize StepPicture::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 40, fontMetrics().lineSpacing() * kLines};
}

void StepPicture::paintEvent(QPaintEvent*) {
    if (!summary_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.lineSpacing();
    const QColor text = palette().color(QPalette::WindowText);
    const QColor costColour = SeriesColour(comparison::StepKind::LookedUp, palette());

    // The methods' names on the left, the steps' times and stacks on the right.
    int nameWidth = 0;
    for (const comparison::MethodSteps& row : comparison::kMethodSteps) {
        nameWidth =
            std::max(nameWidth, metrics.horizontalAdvance(FromUtf8(report::MethodName(row.whole))));
    }
    std::vector<QString> ends;
    int endWidth = 0;
    for (const comparison::MethodSteps& row : comparison::kMethodSteps) {
        // Stays empty without stacks, and the row's end is then made from the time alone.
        std::optional<std::size_t> bytes;
        if (stacks_) {
            bytes =
                row.whole == comparison::StepKind::Recursive ? stacks_->recursion : stacks_->loop;
        }
        const QString end = Text(report::StepRowEnd(Nanoseconds(*summary_, row.whole), bytes));
        endWidth = std::max(endWidth, metrics.horizontalAdvance(end));
        ends.push_back(end);
    }
    const int gap = metrics.averageCharWidth();
    // The bars get what the texts leave. In a width of 400 with names 60 wide, ends 120 and a gap
    // of 8, they run from 76 to 264.
    const int left = nameWidth + 2 * gap;
    const int right = width() - endWidth - 2 * gap;
    // Too narrow for any bar: nothing is drawn, rather than bars of negative width.
    if (right <= left) return;

    std::vector<chart::StepBreakdown> parts;
    // One scale for both methods, so that their bars can be compared by length.
    double longest = 0.0;
    for (const comparison::MethodSteps& row : comparison::kMethodSteps) {
        parts.push_back(chart::BreakDownStep(
            Nanoseconds(*summary_, row.whole), Nanoseconds(*summary_, row.alone),
            Nanoseconds(*summary_, comparison::StepKind::LookedUp)));
        longest = std::max(longest, parts.back().step);
    }
    // Stays 0 when no step is longer than that; the scale below divides by it.
    if (!(longest > 0.0)) return;
    // Maps a time to a pixel, 0 at the left edge and the longest step at the right. Between 76 and
    // 264 with a longest step of 40 ns, 10 ns lies at 76 + 188 * 10 / 40 = 123.
    const auto x = [&](double nanoseconds) {
        return left + (right - left) * nanoseconds / longest;
    };
    const auto lane = [&](const stats::Interval& span, int top, const QBrush& brush) {
        // One pixel is left free above and below, so that neighbouring lanes do not touch.
        painter.fillRect(QRectF(x(span.low), top + 1, x(span.high) - x(span.low), line - 2), brush);
    };

    for (std::size_t index = 0; index < comparison::kMethodSteps.size(); ++index) {
        const comparison::MethodSteps& row = comparison::kMethodSteps[index];
        const chart::StepBreakdown& step = parts[index];
        // Each method takes two lines: at a line of 20 pixels the rows start at 0 and 40, and the
        // legend at 80.
        const int top = static_cast<int>(index) * 2 * line;
        painter.setPen(text);
        painter.drawText(QRect(0, top, nameWidth + gap, 2 * line), Qt::AlignLeft | Qt::AlignVCenter,
                         FromUtf8(report::MethodName(row.whole)));
        lane(step.computation, top, SeriesColour(row.whole, palette()));
        lane(step.cost, top + line, costColour);
        // The whole step, what a button measures, around both lanes.
        painter.setPen(QPen(text, 1.5));
        painter.setBrush(Qt::NoBrush);
        // Inset by half a pixel at top and bottom, so that the outlines of two rows do not fall on
        // the same line.
        painter.drawRect(QRectF(left, top + 0.5, x(step.step) - left, 2 * line - 1));
        painter.drawText(QRect(right + gap, top, endWidth + gap, 2 * line),
                         Qt::AlignLeft | Qt::AlignVCenter, ends[index]);
    }

    // The legend: what each lane and the outline stand for.
    const int legendTop = 4 * line;
    // Where the next legend entry starts; each call of key moves it on, so the entries must be
    // drawn from left to right.
    int at = left;
    const auto key = [&](const QBrush& brush, bool outline, const QString& label) {
        // Half a line high and a quarter down, so centred on its text: 20 by 10, 5 pixels below
        // the top, at a line of 20.
        const QRect swatch(at, legendTop + line / 4, line, line / 2);
        if (outline) {
            painter.setPen(QPen(text, 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(swatch);
        } else {
            painter.fillRect(swatch, brush);
        }
        painter.setPen(text);
        at += line + gap / 2;
        painter.drawText(QRect(at, legendTop, metrics.horizontalAdvance(label) + gap, line),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
        // With a label 100 wide and a gap of 8 at a line of 20, an entry takes 20 + 4 + 100 + 16 =
        // 140 pixels in all.
        at += metrics.horizontalAdvance(label) + 2 * gap;
    };
    for (const comparison::MethodSteps& row : comparison::kMethodSteps) {
        // The colour is looked up by the whole step's kind, as for the computation lane above,
        // while the label names the computation alone.
        key(SeriesColour(row.whole, palette()), false, FromUtf8(report::StepKindName(row.alone)));
    }
    key(costColour, false, Text(report::kStepCost.nominative));
    key({}, true, Text(report::WholeStepLabel()));
}
