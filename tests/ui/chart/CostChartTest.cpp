#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest/QTest>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

#include "chart/CostLine.h"
#include "chart/NValuesToChart.h"
#include "ui/chart/ChartColours.h"
#include "ui/chart/ChartTexts.h"
#include "ui/chart/CostChart.h"

namespace {

using comparison::StepKind;

// Exactly on the lines 30 + 2n, 10 + 0.9n and 8, but for n = 1, which the line leaves out.
void AddFigures(CostChart& chart) {
    chart.SetLargestN(100);
    for (const int n : {1, 2, 25, 50, 75, 100}) {
        const double off = n == 1 ? 50 : 0;
        const double recursive = 30 + 2.0 * n + off;
        const double iterative = 10 + 0.9 * n + off;
        chart.AddPoint(StepKind::Recursive, {n, recursive, {recursive - 3, recursive + 4}});
        chart.AddPoint(StepKind::Iterative, {n, iterative, {iterative - 1, iterative + 1}});
        chart.AddPoint(StepKind::LookedUp, {n, 8 + off, {7.5 + off, 8.5 + off}});
    }
}

std::vector<stats::MeasuredPoint> AllPoints(const CostChart& chart) {
    std::vector<stats::MeasuredPoint> all;
    for (const StepKind kind : {StepKind::Recursive, StepKind::Iterative, StepKind::LookedUp}) {
        all.insert(all.end(), chart.Points(kind).begin(), chart.Points(kind).end());
    }
    return all;
}

struct Axes {
    bool logarithmicN;
    bool logarithmicValue;
    QSize size;
};

void PrintTo(const Axes& axes, std::ostream* out) {
    *out << (axes.logarithmicN ? "log" : "linear") << " n, "
         << (axes.logarithmicValue ? "log" : "linear") << " value, " << axes.size.width() << "x"
         << axes.size.height();
}

class ChartGeometry : public testing::TestWithParam<Axes> {
protected:
    void SetUp() override {
        AddFigures(chart_);
        chart_.SetLogarithmicN(GetParam().logarithmicN);
        chart_.SetLogarithmicValue(GetParam().logarithmicValue);
        // An empty size stands for the smallest the chart asks for.
        chart_.resize(GetParam().size.isEmpty() ? chart_.minimumSizeHint() : GetParam().size);
    }

    CostChart chart_;
};

TEST_P(ChartGeometry, PutsEveryPointAndItsIntervalInsideThePlot) {
    const ChartLayout layout = chart_.Layout();
    EXPECT_TRUE(QRectF(chart_.rect()).contains(layout.plot));
    for (const stats::MeasuredPoint& point : AllPoints(chart_)) {
        const QPointF centre = layout.Position(point);
        EXPECT_TRUE(layout.plot.contains(centre)) << point.n << " " << point.value;
        for (const double value : {point.interval.low, point.interval.high}) {
            const double y = layout.value.scale.ToPixel(value);
            EXPECT_GT(y, layout.plot.top()) << value;
            EXPECT_LT(y, layout.plot.bottom()) << value;
        }
    }
}

// Equal differences of n, or equal ratios on a logarithmic axis, lie equally far apart; so do
// the times; and a longer time lies higher up.
TEST_P(ChartGeometry, SpacesThePointsAsTheirFiguresAreSpaced) {
    const ChartLayout layout = chart_.Layout();
    const auto at = [&](int n, double value) { return layout.Position({n, value, {0, 0}}); };
    const auto [n1, n2, n3] =
        GetParam().logarithmicN ? std::tuple{2, 20, 200} : std::tuple{25, 50, 75};
    EXPECT_NEAR(at(n2, 1).x() - at(n1, 1).x(), at(n3, 1).x() - at(n2, 1).x(), 1e-6);
    EXPECT_GT(at(n2, 1).x(), at(n1, 1).x());
    const auto [t1, t2, t3] = GetParam().logarithmicValue ? std::tuple{10.0, 100.0, 1000.0}
                                                          : std::tuple{50.0, 100.0, 150.0};
    EXPECT_NEAR(at(1, t2).y() - at(1, t1).y(), at(1, t3).y() - at(1, t2).y(), 1e-6);
    EXPECT_LT(at(1, t2).y(), at(1, t1).y());
}

TEST_P(ChartGeometry, KeepsTheLegendAboveThePlotAndInView) {
    const ChartLayout layout = chart_.Layout();
    ASSERT_EQ(layout.legend.size(), 3u);
    for (const LegendEntry& entry : layout.legend) {
        const QRectF whole = entry.sample.united(entry.label);
        EXPECT_TRUE(QRectF(chart_.rect()).contains(whole)) << entry.text.toStdString();
        EXPECT_LT(whole.bottom(), layout.valueTitle.top()) << entry.text.toStdString();
    }
    EXPECT_LT(layout.valueTitle.bottom(), layout.plot.top());
}

// Every label whole within the widget and clear of its neighbours and of the plot.
TEST_P(ChartGeometry, KeepsTickLabelsApartAndInView) {
    const ChartLayout layout = chart_.Layout();
    for (const ChartAxis* axis : {&layout.n, &layout.value}) {
        ASSERT_GE(axis->ticks.size(), 2u);
        ASSERT_EQ(axis->labelAreas.size(), axis->ticks.size());
        for (std::size_t index = 0; index < axis->labelAreas.size(); ++index) {
            const QRectF& area = axis->labelAreas[index];
            EXPECT_TRUE(QRectF(chart_.rect()).contains(area)) << axis->labels[index].toStdString();
            EXPECT_FALSE(area.intersects(layout.plot)) << axis->labels[index].toStdString();
            if (index > 0) {
                EXPECT_FALSE(area.intersects(axis->labelAreas[index - 1]))
                    << axis->labels[index].toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChartGeometry,
    testing::Values(Axes{false, false, {640, 420}}, Axes{true, false, {640, 420}},
                    Axes{false, true, {640, 420}}, Axes{true, true, {640, 420}},
                    Axes{false, false, {1600, 1000}}, Axes{true, true, {1600, 1000}},
                    Axes{false, false, {}}, Axes{true, true, {}}));

// A chart to n as a measurement fills it: every kind at each n charted, the interval close
// around the median, the recursion twice as steep as the loop over the flat looked-up step.
void ChartTo(CostChart& chart, std::int32_t largestN, bool logarithmicN) {
    chart.SetLargestN(largestN);
    chart.SetLogarithmicN(logarithmicN);
    for (const std::int32_t n : chart::NValuesToChart(
             largestN, logarithmicN ? chart::NSpacing::Geometric : chart::NSpacing::Even)) {
        for (const auto& [kind, nanoseconds] :
             {std::pair{StepKind::Recursive, 10 + 2.0 * n},
              std::pair{StepKind::Iterative, 10 + 1.0 * n}, std::pair{StepKind::LookedUp, 9.0}}) {
            chart.AddPoint(kind, {n, nanoseconds, {nanoseconds * 0.95, nanoseconds * 1.05}});
        }
    }
}

struct ChartedN {
    std::int32_t largestN;
    bool logarithmicN;
};

void PrintTo(const ChartedN& charted, std::ostream* out) {
    *out << "to " << charted.largestN << (charted.logarithmicN ? ", log n" : ", linear n");
}

class ChartEdges : public testing::TestWithParam<ChartedN> {};

// Each marker, its outline included, inside the frame's line: none is cut by the plot's edge.
TEST_P(ChartEdges, DrawsEveryMarkerWholeInsideThePlot) {
    CostChart chart;
    chart.resize(640, 420);
    ChartTo(chart, GetParam().largestN, GetParam().logarithmicN);
    const ChartLayout layout = chart.Layout();
    const double half = layout.lineWidth / 2;
    const QRectF insideTheFrame = layout.plot.adjusted(half, half, -half, -half);
    for (const StepKind kind : {StepKind::Recursive, StepKind::Iterative, StepKind::LookedUp}) {
        for (const stats::MeasuredPoint& point : chart.Points(kind)) {
            const QRectF drawn = MarkerShape(kind, layout.Position(point), layout.markerRadius)
                                     .boundingRect()
                                     .adjusted(-half, -half, half, half);
            EXPECT_TRUE(insideTheFrame.contains(drawn))
                << KindName(chart::ChartQuantity::Time, kind).toStdString()
                << " at n = " << point.n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ChartEdges,
                         testing::Values(ChartedN{2, false}, ChartedN{3, false},
                                         ChartedN{20, false}, ChartedN{100, false},
                                         ChartedN{2, true}, ChartedN{3, true}, ChartedN{20, true},
                                         ChartedN{100, true}));

// As measured to 20000: the step's own cost flat up to a few hundred, then the recursion's
// growing faster than a straight line, so that the least-squares line falls below 0 at small n.
TEST(CostChart, DrawsTheFittedLineOnLogarithmicAxesOnlyWhereItIsAboveZeroInsideThePlot) {
    CostChart chart;
    chart.resize(640, 420);
    chart.SetLargestN(20000);
    chart.SetLogarithmicN(true);
    chart.SetLogarithmicValue(true);
    for (const std::int32_t n : chart::NValuesToChart(20000, chart::NSpacing::Geometric)) {
        const double nanoseconds = 80 + 2.0 * n + 1e-4 * n * n;
        chart.AddPoint(StepKind::Recursive, {n, nanoseconds, {nanoseconds - 1, nanoseconds + 1}});
    }
    const auto& points = chart.Points(StepKind::Recursive);
    const auto fit = chart::FitCostLine(points);
    ASSERT_TRUE(fit.has_value());
    const stats::StraightLine& line = fit->line;
    ASSERT_LT(line.intercept, 0) << "the line must fall below 0 at small n";

    const ChartLayout layout = chart.Layout();
    const QPolygonF curve = FittedCurve(layout, points);
    ASSERT_GE(curve.size(), 2);
    // Within rounding of the plot's edges, where its ends are cut.
    const QRectF plot = layout.plot.adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    for (const QPointF& place : curve) {
        EXPECT_TRUE(plot.contains(place)) << place.x() << ", " << place.y();
        const double n = layout.n.scale.ToValue(place.x());
        const double nanoseconds = line.intercept + line.slope * n;
        EXPECT_GT(nanoseconds, 0) << "n = " << n;
        EXPECT_NEAR(layout.value.scale.ToValue(place.y()), nanoseconds, 1e-9 * nanoseconds);
    }
    // It reaches the last point's n, where it is inside the plot.
    EXPECT_NEAR(curve.back().x(), layout.n.scale.ToPixel(points.back().n), 1e-6);
}

// Figures whose round ends are the same at whatever count of ticks the font leaves room for.
TEST(CostChart, LabelsItsAxesWithRoundTicksInTheirUnits) {
    CostChart chart;
    chart.resize(640, 420);
    chart.SetLargestN(100);
    chart.AddPoint(StepKind::Iterative, {50, 140, {120, 160}});
    chart.AddPoint(StepKind::Iterative, {80, 180, {170, 200}});
    const ChartLayout linear = chart.Layout();
    EXPECT_EQ(linear.n.labels.front(), "0");
    EXPECT_EQ(linear.n.labels.back(), "100");
    EXPECT_EQ(linear.value.labels.front(), "0\u00A0ns");
    EXPECT_EQ(linear.value.labels.back(), "200\u00A0ns");

    chart.SetLogarithmicN(true);
    chart.SetLogarithmicValue(true);
    chart.AddPoint(StepKind::Iterative, {100, 700, {650, 800}});
    const ChartLayout logarithmic = chart.Layout();
    EXPECT_EQ(logarithmic.n.labels.front(), "1");
    EXPECT_EQ(logarithmic.n.labels.back(), "100");
    EXPECT_EQ(logarithmic.value.labels, (std::vector<QString>{"100\u00A0ns", "200\u00A0ns",
                                                              "500\u00A0ns", "1\u00A0\u00B5s"}));
}

TEST(CostChart, KeepsFiniteAxesForAPointWithoutFigures) {
    CostChart chart;
    chart.resize(640, 420);
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    chart.AddPoint(StepKind::Recursive, {5, kInfinity, {std::nan(""), kInfinity}});
    chart.AddPoint(StepKind::Recursive, {10, 40, {39, 41}});
    for (const bool logarithmic : {false, true}) {
        chart.SetLogarithmicValue(logarithmic);
        const ChartLayout layout = chart.Layout();
        EXPECT_GE(layout.value.ticks.back(), 41) << logarithmic;
        EXPECT_LE(layout.value.ticks.back(), 100) << logarithmic;
    }
}

TEST(CostChart, NamesEachSlopeInTheLegendOnceThereIsALine) {
    CostChart chart;
    chart.AddPoint(StepKind::Recursive, {2, 34, {33, 35}});
    ASSERT_EQ(chart.Layout().legend.size(), 1u);
    EXPECT_EQ(chart.Layout().legend[0].text, "krok s rekurziou");

    AddFigures(chart);
    const ChartLayout layout = chart.Layout();
    ASSERT_EQ(layout.legend.size(), 3u);
    EXPECT_EQ(layout.legend[0].text, "krok s rekurziou: 2,0\u00A0ns na každé ďalšie n");
    EXPECT_EQ(layout.legend[1].text, "krok s cyklom: 0,9\u00A0ns na každé ďalšie n");
    // On the line 8 at every n: no slope at all.
    EXPECT_EQ(layout.legend[2].text, "réžia kroku: nerastie");
}

// Narrower than its labels, as a chart squeezed below its smallest size: each label wraps
// beside its sample, whole in view and above the title of the value axis.
TEST(CostChart, WrapsALegendLabelWiderThanTheChart) {
    CostChart chart;
    AddFigures(chart);
    const double em = QFontMetricsF(chart.font()).height();
    chart.resize(static_cast<int>(em * 12), static_cast<int>(em * 30));
    const ChartLayout layout = chart.Layout();
    ASSERT_EQ(layout.legend.size(), 3u);
    for (const LegendEntry& entry : layout.legend) {
        EXPECT_GT(entry.label.height(), 1.5 * em) << entry.text.toStdString();
        EXPECT_TRUE(QRectF(chart.rect()).contains(entry.sample.united(entry.label)))
            << entry.text.toStdString();
        EXPECT_LT(entry.label.bottom(), layout.valueTitle.top()) << entry.text.toStdString();
    }
    for (std::size_t index = 1; index < layout.legend.size(); ++index) {
        EXPECT_FALSE(layout.legend[index].label.intersects(layout.legend[index - 1].label));
    }
}

TEST(CostChart, DescribesTheRangeAndTheSlopesAsPointsArrive) {
    CostChart chart;
    EXPECT_EQ(chart.accessibleName(), "Graf času podľa n");
    EXPECT_EQ(chart.accessibleDescription(),
              "Graf času jedného opakovania podľa n. Zatiaľ nie je nič zmerané.");

    chart.AddPoint(StepKind::LookedUp, {1, 8.25, {8, 8.5}});
    EXPECT_EQ(chart.accessibleDescription(),
              "Graf času jedného opakovania podľa n pri n = 1; medián 8,25\u00A0ns.");

    AddFigures(chart);
    EXPECT_EQ(
        chart.accessibleDescription(),
        "Graf času jedného opakovania podľa n od 1 do 100; mediány od 8,00\u00A0ns do 230\u00A0ns. "
        "Sklon priamky od n = 2: krok s rekurziou 2,0\u00A0ns na každé ďalšie n, krok s cyklom "
        "0,9\u00A0ns na každé ďalšie n, réžia kroku nerastie. Čas kroku s rekurziou aj s cyklom "
        "rastie "
        "s n, s rekurziou asi 2,2-krát strmšie (podľa intervalov sklonov 2,2- až "
        "2,2-krát).");

    chart.Clear();
    EXPECT_EQ(chart.accessibleDescription(),
              "Graf času jedného opakovania podľa n. Zatiaľ nie je nič zmerané.");
}

// Stopped at its third n of 20: two from n = 2 are too few for a slope, which the legend leaves
// out rather than give one that means nothing; the legend, the description and the title say
// that it is incomplete and how far it got, until it is cleared.
TEST(CostChart, MarksAStoppedChartAsIncompleteWithHowManyNItReached) {
    CostChart chart;
    chart.resize(640, 420);
    for (const int n : {1, 2, 3}) {
        for (const StepKind kind : {StepKind::Recursive, StepKind::Iterative, StepKind::LookedUp}) {
            chart.AddPoint(kind, {n, 10.0 * n, {10.0 * n - 1, 10.0 * n + 1}});
        }
    }
    // The stop came between the kinds of the fourth n.
    chart.AddPoint(StepKind::Recursive, {4, 40, {39, 41}});
    chart.MarkStopped(20);
    ASSERT_EQ(chart.Incomplete(), (report::ChartReach{3, 20}));

    const ChartLayout layout = chart.Layout();
    EXPECT_EQ(layout.legend[0].text, "krok s rekurziou");
    EXPECT_EQ(layout.noteText, "neúplný: 3 z 20 hodnôt n");
    EXPECT_TRUE(QRectF(chart.rect()).contains(layout.note));
    EXPECT_LT(layout.note.bottom(), layout.plot.top());
    EXPECT_TRUE(chart.accessibleDescription().contains("Graf je neúplný: 3 z 20 hodnôt n."))
        << chart.accessibleDescription().toStdString();
    EXPECT_TRUE(chart.Title("16. 12. 2026").endsWith(" · neúplný: 3 z 20 hodnôt n"))
        << chart.Title("16. 12. 2026").toStdString();

    chart.Clear();
    EXPECT_FALSE(chart.Incomplete().has_value());
    EXPECT_TRUE(chart.Layout().noteText.isEmpty());
    EXPECT_FALSE(chart.accessibleDescription().contains("neúplný"));
}

TEST(CostChart, IsWholeWhereItWasStoppedAfterItsLastN) {
    CostChart chart;
    AddFigures(chart);
    chart.MarkStopped(6);
    EXPECT_FALSE(chart.Incomplete().has_value());
    EXPECT_FALSE(chart.Title("16. 12. 2026").contains("neúplný"));
}

TEST(CostChart, WritesItsLessonBelowTheNAxisWithinItself) {
    for (const QSize size : {QSize(640, 420), QSize()}) {
        CostChart chart;
        AddFigures(chart);
        chart.resize(size.isEmpty() ? chart.minimumSizeHint() : size);
        const ChartLayout layout = chart.Layout();
        EXPECT_EQ(layout.lessonText,
                  LessonOf(chart::ChartQuantity::Time,
                           {chart.Points(StepKind::Recursive), chart.Points(StepKind::Iterative),
                            chart.Points(StepKind::LookedUp)}));
        EXPECT_TRUE(layout.lessonText.startsWith("Čas kroku s rekurziou"));
        EXPECT_TRUE(QRectF(chart.rect()).contains(layout.lesson)) << size.width();
        EXPECT_GE(layout.lesson.top(), layout.nTitle.bottom()) << size.width();
        for (const QRectF& label : layout.n.labelAreas) {
            EXPECT_FALSE(label.intersects(layout.lesson)) << size.width();
        }
        // Wrapped to as many lines as it takes, each inside.
        EXPECT_GE(layout.lesson.height(), QFontMetricsF(chart.font()).height());
    }
}

TEST(CostChart, TakesAPointAtAnNItHasInItsPlaceAndKeepsNInOrder) {
    CostChart chart;
    chart.AddPoint(StepKind::Iterative, {50, 60, {59, 61}});
    chart.AddPoint(StepKind::Iterative, {10, 20, {19, 21}});
    chart.AddPoint(StepKind::Iterative, {50, 55, {54, 56}});
    const auto& points = chart.Points(StepKind::Iterative);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].n, 10);
    EXPECT_EQ(points[1].n, 50);
    EXPECT_EQ(points[1].value, 55);
}

TEST(CostChart, TellsAPointsFiguresAtItsPlaceOnly) {
    CostChart chart;
    AddFigures(chart);
    chart.AddPoint(StepKind::Recursive, {60, 1512.3, {1498.04, 1530}});
    chart.resize(640, 420);
    const ChartLayout layout = chart.Layout();
    const QPointF place = layout.Position(chart.Points(StepKind::Recursive)[4]);
    ASSERT_EQ(chart.Points(StepKind::Recursive)[4].n, 60);
    const QString expected =
        "krok s rekurziou, n = 60\nmedián 1,51\u00A0\u00B5s\n95\u00A0% interval 1,50 \u2013 "
        "1,53\u00A0"
        "\u00B5s";
    EXPECT_EQ(chart.ToolTipAt(place + QPointF(1, -1)), expected);
    EXPECT_EQ(chart.ToolTipAt(place + QPointF(0, 3 * layout.markerRadius + 6)), "");

    // And as the tooltip event shows it.
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    QHelpEvent help(QEvent::ToolTip, place.toPoint(), chart.mapToGlobal(place.toPoint()));
    QCoreApplication::sendEvent(&chart, &help);
    EXPECT_EQ(QToolTip::text(), expected);
    QToolTip::hideText();
}

// The stack a call takes, exact, as measured: 16 B for each level of the recursion beyond the
// first, the loop's call nothing beyond an empty one.
void AddStack(CostChart& chart) {
    chart.SetLargestN(100);
    for (const int n : {1, 2, 13, 50, 75, 100}) {
        const double recursive = 16.0 * (n - 1);
        chart.AddPoint(StepKind::Recursive, {n, recursive, {recursive, recursive}});
        chart.AddPoint(StepKind::Iterative, {n, 0, {0, 0}});
    }
}

bool IsWhole(double value) { return std::floor(value) == value; }

TEST(StackChart, NamesTheStackPerLevelInTheLegend) {
    CostChart chart(chart::ChartQuantity::Stack);
    AddStack(chart);
    const ChartLayout layout = chart.Layout();
    ASSERT_EQ(layout.legend.size(), 2u);
    EXPECT_EQ(layout.legend[0].text, "rekurzia: 16\u00A0B na úroveň");
    EXPECT_EQ(layout.legend[1].text, "cyklus: nerastie");
}

// Whole bytes on either axis, a linear one's ticks whole even where the figures are a few bytes.
TEST(StackChart, LabelsItsValueAxisInWholeBytes) {
    CostChart chart(chart::ChartQuantity::Stack);
    chart.resize(640, 420);
    EXPECT_EQ(ValueAxisTitle(chart::ChartQuantity::Stack), "zásobník volania");
    for (const double bytesPerLevel : {16.0, 1.0}) {
        chart.Clear();
        for (const int n : {1, 2, 3, 4}) {
            const double bytes = bytesPerLevel * (n - 1);
            chart.AddPoint(StepKind::Recursive, {n, bytes, {bytes, bytes}});
        }
        for (const bool logarithmic : {false, true}) {
            chart.SetLogarithmicValue(logarithmic);
            const ChartLayout layout = chart.Layout();
            ASSERT_GE(layout.value.ticks.size(), 2u);
            EXPECT_LE(layout.value.ticks.front(), logarithmic ? bytesPerLevel : 0);
            EXPECT_GE(layout.value.ticks.back(), 3 * bytesPerLevel);
            for (std::size_t index = 0; index < layout.value.ticks.size(); ++index) {
                const QString& label = layout.value.labels[index];
                EXPECT_TRUE(IsWhole(layout.value.ticks[index])) << layout.value.ticks[index];
                EXPECT_TRUE(label.endsWith("\u00A0B")) << label.toStdString();
                if (index > 0) {
                    EXPECT_NE(label, layout.value.labels[index - 1]);
                }
            }
        }
    }
}

// A logarithmic axis has no place for 0 B: such a point lies below the plot, which is clipped.
TEST(StackChart, KeepsFiniteAxesWhenEveryFigureIsZero) {
    CostChart chart(chart::ChartQuantity::Stack);
    chart.resize(640, 420);
    const stats::MeasuredPoint nothing{50, 0, {0, 0}};
    chart.AddPoint(StepKind::Iterative, {1, 0, {0, 0}});
    chart.AddPoint(StepKind::Iterative, nothing);
    for (const bool logarithmic : {false, true}) {
        chart.SetLogarithmicValue(logarithmic);
        const ChartLayout layout = chart.Layout();
        ASSERT_GE(layout.value.ticks.size(), 2u) << logarithmic;
        EXPECT_LT(layout.value.ticks.front(), layout.value.ticks.back()) << logarithmic;
        EXPECT_TRUE(std::isfinite(layout.value.ticks.back())) << logarithmic;
        const QPointF place = layout.Position(nothing);
        ASSERT_TRUE(std::isfinite(place.y())) << logarithmic;
        if (logarithmic) {
            EXPECT_GT(place.y(), layout.plot.bottom());
        } else {
            EXPECT_TRUE(layout.plot.contains(place));
        }
    }
}

TEST(StackChart, TellsAPointsBytesWithoutAnInterval) {
    CostChart chart(chart::ChartQuantity::Stack);
    chart.resize(640, 420);
    AddStack(chart);
    const ChartLayout layout = chart.Layout();
    const stats::MeasuredPoint& point = chart.Points(StepKind::Recursive)[2];
    ASSERT_EQ(point.n, 13);
    EXPECT_EQ(chart.ToolTipAt(layout.Position(point) + QPointF(1, -1)),
              "rekurzia, n = 13\nzásobník 192\u00A0B");
}

TEST(StackChart, DescribesTheStackWithItsRangeAndSlopes) {
    CostChart chart(chart::ChartQuantity::Stack);
    EXPECT_EQ(chart.accessibleName(), "Graf zásobníka podľa n");
    EXPECT_EQ(chart.accessibleDescription(),
              "Graf zásobníka, ktorý zaberie volanie metódy, podľa n. Zatiaľ nie je nič zmerané.");

    chart.AddPoint(StepKind::Recursive, {13, 192, {192, 192}});
    EXPECT_EQ(chart.accessibleDescription(),
              "Graf zásobníka, ktorý zaberie volanie metódy, podľa n pri n = 13; zásobník "
              "192\u00A0B. Sklon priamky sa dá určiť až z 5 hodnôt n od n\u00A0=\u00A02; graf "
              "ich zatiaľ má 0.");

    AddStack(chart);
    EXPECT_EQ(chart.accessibleDescription(),
              "Graf zásobníka, ktorý zaberie volanie metódy, podľa n od 1 do 100; od 0\u00A0B do "
              "1\u00A0584\u00A0B. Sklon priamky od n = 2: rekurzia 16\u00A0B na úroveň, "
              "cyklus nerastie. Zásobník rekurzie rastie s n, zásobník cyklu nerastie.");
}

// The step with the result looked up calls neither method: a point of it is left out of a
// stack chart.
TEST(StackChart, LeavesOutTheLookedUpStep) {
    CostChart chart(chart::ChartQuantity::Stack);
    chart.resize(640, 420);
    AddStack(chart);
    const QString description = chart.accessibleDescription();
    const stats::MeasuredPoint lookedUp{20, 800, {800, 800}};
    chart.AddPoint(StepKind::LookedUp, lookedUp);
    EXPECT_TRUE(chart.Points(StepKind::LookedUp).empty());
    EXPECT_EQ(chart.accessibleDescription(), description);
    const ChartLayout layout = chart.Layout();
    EXPECT_EQ(layout.legend.size(), 2u);
    EXPECT_EQ(chart.ToolTipAt(layout.Position(lookedUp)), "");
}

// An exact figure's interval is the point itself: no bar, which would read as a spread; the
// fitted line stays.
TEST(StackChart, DrawsNoErrorBarsButTheFittedLine) {
    CostChart stack(chart::ChartQuantity::Stack);
    stack.resize(640, 420);
    AddStack(stack);
    const ChartLayout layout = stack.Layout();
    for (const StepKind kind : {StepKind::Recursive, StepKind::Iterative}) {
        EXPECT_GE(FittedCurve(layout, stack.Points(kind)).size(), 2)
            << KindName(chart::ChartQuantity::Stack, kind).toStdString();
        for (const stats::MeasuredPoint& point : stack.Points(kind)) {
            EXPECT_FALSE(ErrorBarOf(layout, point).has_value()) << point.n;
        }
    }

    CostChart time;
    time.resize(640, 420);
    AddFigures(time);
    const ChartLayout timeLayout = time.Layout();
    for (const stats::MeasuredPoint& point : time.Points(StepKind::Recursive)) {
        const auto bar = ErrorBarOf(timeLayout, point);
        ASSERT_TRUE(bar.has_value()) << point.n;
        EXPECT_DOUBLE_EQ(bar->lowCap.y1(), timeLayout.value.scale.ToPixel(point.interval.low));
        EXPECT_DOUBLE_EQ(bar->highCap.y1(), timeLayout.value.scale.ToPixel(point.interval.high));
        EXPECT_GT(bar->bar.length(), 0) << point.n;
    }
}

// WCAG 2.1 contrast ratios, worked out by hand from the relative luminance of each sRGB colour
// (and agreeing with WebAIM's contrast checker to its two decimals): every kind's colour stands
// out from its background by at least 3 : 1, where the other shade of it would not (on #353535
// the darker blue gives 2,37, on white the sky blue 2,31).
struct Shade {
    QRgb background;
    StepKind kind;
    QRgb colour;
    double contrast;  // by hand, for the reader
};

class ChartColours : public testing::TestWithParam<Shade> {};

TEST_P(ChartColours, AreTheShadesThatStandOutFromTheBackground) {
    QPalette palette;
    palette.setColor(QPalette::Base, QColor::fromRgb(GetParam().background));
    EXPECT_EQ(SeriesColour(GetParam().kind, palette), QColor::fromRgb(GetParam().colour))
        << "contrast " << GetParam().contrast;
}

INSTANTIATE_TEST_SUITE_P(Table, ChartColours,
                         testing::Values(Shade{0xFFFFFF, StepKind::Recursive, 0xD55E00, 3.87},
                                         Shade{0xFFFFFF, StepKind::Iterative, 0x0072B2, 5.19},
                                         Shade{0xFFFFFF, StepKind::LookedUp, 0x008A64, 4.36},
                                         Shade{0x1E1E1E, StepKind::Recursive, 0xE69F00, 7.40},
                                         Shade{0x1E1E1E, StepKind::Iterative, 0x56B4E9, 7.22},
                                         Shade{0x1E1E1E, StepKind::LookedUp, 0x00B386, 6.19},
                                         Shade{0x353535, StepKind::Recursive, 0xE69F00, 5.45},
                                         Shade{0x353535, StepKind::Iterative, 0x56B4E9, 5.32},
                                         Shade{0x353535, StepKind::LookedUp, 0x00B386, 4.55}));

}  // namespace
