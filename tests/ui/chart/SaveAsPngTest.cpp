#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <utility>

#include "tests/ui/chart/SaveAsPngFixture.h"

namespace {

using SaveAsPng = SavingAChart;

// At the screen's pixel density: the widget's size, or twice it on a screen at scale 2, under
// its title, which is drawn and goes with the file as its text; a chart of the stack as one of
// the time.
TEST_F(SaveAsPng, WritesAPictureOfTheChartUnderItsTitle) {
    CostChart stack(chart::ChartQuantity::Stack);
    stack.resize(chart_.size());
    stack.AddPoint(comparison::StepKind::Recursive, {10, 144, {144, 144}});
    stack.AddPoint(comparison::StepKind::Recursive, {20, 304, {304, 304}});
    const QStringList names = {"graf.png", "zásobník.png"};
    for (const auto& [chart, name] : {std::pair{&chart_, names[0]}, std::pair{&stack, names[1]}}) {
        const QString path = folder_.filePath(name);
        const QString title = chart->Title(QStringLiteral("16. 12. 2026"));
        ::SaveAsPng(TitledPicture(*chart, title), path);
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        const double ratio = chart->devicePixelRatio();
        EXPECT_EQ(image.width(), chart->width() * ratio) << name.toStdString();
        const int titleHeight = image.height() - static_cast<int>(chart->height() * ratio);
        EXPECT_GE(titleHeight, QFontMetrics(chart->font()).height() * ratio) << name.toStdString();
        EXPECT_EQ(image.text("Title"), title);
        // The title is drawn: something other than the background above the chart.
        const QRgb background = image.pixel(0, 0);
        bool inked = false;
        for (int y = 0; y < titleHeight && !inked; ++y) {
            for (int x = 0; x < image.width() && !inked; ++x)
                inked = image.pixel(x, y) != background;
        }
        EXPECT_TRUE(inked) << name.toStdString();
        // The chart below it, as it draws itself.
        QImage alone(chart->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        alone.setDevicePixelRatio(ratio);
        chart->render(&alone);
        EXPECT_EQ(image.copy(0, titleHeight, image.width(), image.height() - titleHeight)
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  alone.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                      .copy(0, 0, alone.width(), alone.height()))
            << name.toStdString();
    }
    // Nothing else is left beside them.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), names);
}

// A regular file where a folder should be stops root as much as anyone.
TEST_F(SaveAsPng, ReportsAPathThatCannotBeAFileAndLeavesNothing) {
    QFile plain(folder_.filePath(QStringLiteral("obyčajný súbor")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = plain.fileName() + QStringLiteral("/graf.png");
    const std::string message = Failure(path);
    EXPECT_NE(message.find("Obrázok sa nepodarilo uložiť do súboru \u201E" +
                           QDir::toNativeSeparators(path).toStdString() + "\u201C: "),
              std::string::npos)
        << message;
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"obyčajný súbor"});
}

}  // namespace
