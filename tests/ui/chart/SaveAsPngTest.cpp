#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <utility>

#include "report/PictureNotSaved.h"
#include "ui/chart/ChartPicture.h"
#include "ui/chart/CostChart.h"
#include "ui/chart/SaveAsPng.h"

namespace {

class SaveAsPng : public testing::Test {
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

// A file system of one page, filled up: a disk with no room left. Mounting it takes root.
class FullDisk {
public:
    explicit FullDisk(const QString& path) : path_(path.toLocal8Bit()) {
        if (!QDir().mkdir(path)) return;
        if (mount("tmpfs", path_.constData(), "tmpfs", 0, "size=4k") != 0) {
            whyNot_ = std::strerror(errno);
            return;
        }
        mounted_ = true;
        QFile filler(path + QStringLiteral("/výplň"));
        filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        while (filler.write(QByteArray(4096, 'x')) > 0) {
        }
    }
    ~FullDisk() {
        if (mounted_) umount(path_.constData());
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& WhyNot() const { return whyNot_; }

private:
    QByteArray path_;
    bool mounted_ = false;
    std::string whyNot_ = "the folder cannot be made";
};

TEST_F(SaveAsPng, SaysTheDiskIsFullAndLeavesNothing) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system takes root";
    const QString full = folder_.filePath(QStringLiteral("plný disk"));
    const FullDisk disk(full);
    ASSERT_TRUE(disk.Mounted()) << disk.WhyNot();
    const std::string message = Failure(full + QStringLiteral("/graf.png"));
    EXPECT_TRUE(message.ends_with(": na disku nie je dosť voľného miesta.")) << message;
    EXPECT_EQ(QDir(full).entryList(QDir::Files), QStringList{"výplň"});
}

// /dev/full fails every write as a full disk does: a write too small to pass the file's buffer
// fails as it is flushed, a larger one at once.
class WritingToAFullDisk : public testing::TestWithParam<int> {};

TEST_P(WritingToAFullDisk, SaysTheDiskIsFull) {
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    try {
        WriteWhole(full, QByteArray(GetParam(), 'x'));
        ADD_FAILURE() << "wrote " << GetParam() << " bytes to /dev/full";
    } catch (const report::EPictureNotSaved& error) {
        EXPECT_STREQ(error.what(),
                     "Obrázok sa nepodarilo uložiť do súboru \u201E/dev/full\u201C: na disku nie "
                     "je dosť voľného miesta.");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WritingToAFullDisk, testing::Values(100, 1'000'000));

}  // namespace
