#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <string>

#include "report/PictureNotSaved.h"
#include "ui/chart/ChartPicture.h"
#include "ui/chart/CostChart.h"
#include "ui/chart/SaveAsPng.h"

// A chart of two points and a folder of its own to save it in. The test files call it SaveAsPng,
// after the function it tests (using SaveAsPng = SavingAChart): one fixture class for the one
// suite, whichever file a test is in.
class SavingAChart : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        chart_.resize(480, 320);
        chart_.AddPoint(comparison::StepKind::Recursive, {10, 50, {48, 53}});
        chart_.AddPoint(comparison::StepKind::Recursive, {20, 70, {68, 73}});
    }

    // The message of the failure to save at path; fails the test where it saves.
    std::string Failure(const QString& path) {
        try {
            ::SaveAsPng(TitledPicture(chart_, "graf"), path);
        } catch (const report::EPictureNotSaved& error) {
            // The file's name is quoted as it came, for the error box to set apart.
            EXPECT_EQ(error.Quoted(), QDir::toNativeSeparators(path).toStdString());
            return error.what();
        }
        ADD_FAILURE() << "saved " << path.toStdString();
        return {};
    }

    QTemporaryDir folder_;
    CostChart chart_;
};
