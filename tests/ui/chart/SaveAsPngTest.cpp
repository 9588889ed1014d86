#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "ui/chart/SaveAsPng.h"
#include "ui/chart/TimingChart.h"

namespace {

class SaveAsPng : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        chart_.resize(480, 320);
        chart_.AddPoint(core::StepKind::Recursive, {10, 50, {48, 53}});
        chart_.AddPoint(core::StepKind::Recursive, {20, 70, {68, 73}});
    }

    // The message of the failure to save at path; fails the test where it saves.
    std::string Failure(const QString& path) {
        try {
            ::SaveAsPng(chart_, path);
        } catch (const EPictureNotSaved& error) {
            // The file's name is quoted as it came, for the error box to set apart.
            EXPECT_EQ(error.Quoted(), QDir::toNativeSeparators(path).toStdString());
            return error.what();
        }
        ADD_FAILURE() << "saved " << path.toStdString();
        return {};
    }

    QTemporaryDir folder_;
    TimingChart chart_;
};

// At the screen's pixel density: the widget's size, or twice it on a screen at scale 2.
TEST_F(SaveAsPng, WritesAPictureOfTheChartAtItsSize) {
    const QString path = folder_.filePath(QStringLiteral("graf.png"));
    ::SaveAsPng(chart_, path);
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), chart_.size() * chart_.devicePixelRatio());
    // Nothing else is left beside it.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"graf.png"});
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

TEST_F(SaveAsPng, ReportsAFolderWithoutWritePermissionAndLeavesNothing) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    const QString readOnly = folder_.filePath(QStringLiteral("len na čítanie"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    const std::string message = Failure(readOnly + QStringLiteral("/graf.png"));
    EXPECT_NE(message.find("len na čítanie"), std::string::npos) << message;
    EXPECT_TRUE(QDir(readOnly).isEmpty());
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
