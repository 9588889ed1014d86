// What stops a picture being saved where Linux can make it happen: a folder without write
// permission, a disk with no room left (a small file system mounted, and /dev/full).
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "report/PictureNotSaved.h"
#include "tests/ui/chart/SaveAsPngFixture.h"

namespace {

using SaveAsPng = SavingAChart;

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
