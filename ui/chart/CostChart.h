#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "chart/ChartPoint.h"
#include "comparison/StepKind.h"
#include "ui/chart/ChartLayout.h"

// The chart of the comparison: the median time of one repetition against n for each kind of
// step, with its 95 % interval as an error bar, the least-squares line of each kind over n from
// 2 and a legend that names its slope, "rekurzívna: 2,0 ns na krok". It fills in as points
// arrive. Drawn with QPainter in the palette's colours, scaled to the widget's size and font;
// every measured figure is drawn inside the plot and clipped to it.
//
// Assistive technology reads the range and the slopes from its accessible description; each
// point's figures are its tooltip.
class CostChart final : public QWidget {
    Q_OBJECT

public:
    explicit CostChart(QWidget* parent = nullptr);

    // A point of a kind; one at an n the kind already has takes its place.
    void AddPoint(core::StepKind kind, const core::ChartPoint& point);
    void Clear();

    // The n axis reaches at least this far, so that it stays put while the points arrive.
    void SetLargestN(std::int32_t largestN);
    void SetLogarithmicN(bool logarithmic);
    void SetLogarithmicTime(bool logarithmic);

    // A kind's points, by ascending n.
    const std::vector<core::ChartPoint>& Points(core::StepKind kind) const;

    // Where everything goes at the present size, font and figures.
    ChartLayout Layout() const;

    // The tooltip of the point under `position`, or an empty text where there is none.
    QString ToolTipAt(QPointF position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct PointTip {
        QString text;
        QRectF area;  // where the pointer may move with the tooltip staying
    };
    std::optional<PointTip> TipAt(QPointF position) const;
    void Changed();

    ChartSeries series_;
    std::int32_t largestN_ = 0;
    bool logarithmicN_ = false;
    bool logarithmicTime_ = false;
};
