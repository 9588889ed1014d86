#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <cstddef>
#include <cstdint>

#include "testing/SamplerSettingsForTests.h"
#include "ui/ComparisonWindow.h"

// A whole measurement, verdict, thorough verdict or chart, taken quickly.
inline ComparisonSettings Short() {
    return {.verdict = fake::kShortVerdict,
            .thoroughVerdict = fake::kShortThorough,
            .chartPerN = fake::kShortChart};
}

inline constexpr std::size_t kBytesPerLevel = 16;
inline constexpr std::size_t kMiB = 1024 * 1024;

// Stacks as the recursion at 16 B a level and a loop of nothing would take them, named so that
// no build's own can pass for them, with the room each thread holds for the recursion.
inline ComparisonSettings WithFakeStacks(std::size_t mainThreadRoom,
                                         std::size_t ownThreadRoom = 8 * kMiB) {
    ComparisonSettings settings = Short();
    settings.measuring.stacks = [ownThreadRoom](std::int32_t n) {
        return comparison::MethodStacks{
            .n = n,
            .recursion = kBytesPerLevel * static_cast<std::size_t>(n - 1),
            .loop = 0,
            .recursionStack = {.perLevel = kBytesPerLevel, .deepestCall = 0},
            .build = "skúšobné",
            .ownThreadRoom = ownThreadRoom};
    };
    settings.mainThreadRoom = [mainThreadRoom] { return mainThreadRoom; };
    return settings;
}

inline QPushButton* ButtonOf(const QWidget& window, const char* text) {
    for (auto* button : window.findChildren<QPushButton*>()) {
        if (button->text().remove(u'&') == QString::fromUtf8(text)) {
            return button;
        }
    }
    return nullptr;
}

// A comparison window's measurements, driven through to their end.
class Comparison : public testing::Test {
protected:
    // Through the whole measurement, with a deadline rather than a timing.
    void MeasureAndWait(ComparisonWindow& window) {
        QSignalSpy measured(&window, &ComparisonWindow::Measured);
        window.Measure();
        ASSERT_TRUE(window.Measuring());
        ASSERT_TRUE(measured.wait(30'000));
        EXPECT_FALSE(window.Measuring());
    }

    // A chart to largestN through the window's own box and button, with a deadline.
    void DrawChartAndWait(ComparisonWindow& window, int largestN) {
        for (auto* box : window.findChildren<QSpinBox*>()) {
            if (box->accessibleName() == "graf do n") box->setValue(largestN);
        }
        QSignalSpy measured(&window, &ComparisonWindow::Measured);
        ButtonOf(window, "Kresliť graf")->click();
        ASSERT_TRUE(measured.wait(60'000));
    }

    comparison::Disturbances disturbances;
};
