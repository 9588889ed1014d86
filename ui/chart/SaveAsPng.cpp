#include "ui/chart/SaveAsPng.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QSaveFile>

#include "report/PictureNotSaved.h"

namespace {

using report::SavingFault;

[[noreturn]] void Refuse(const QString& path, SavingFault fault, const QString& systemWords = {}) {
    throw report::EPictureNotSaved(QDir::toNativeSeparators(path).toStdString(), fault,
                                   systemWords.toStdString());
}

// Qt tells a full disk (ENOSPC) apart only by this error, and in the system's words.
[[noreturn]] void RefuseWrite(const QFileDevice& file, SavingFault fault) {
    if (file.error() == QFileDevice::ResourceError) {
        Refuse(file.fileName(), SavingFault::DiskFull);
    }
    Refuse(file.fileName(), fault, file.errorString());
}

}  // namespace

void SaveAsPng(const QImage& image, const QString& path) {
    // Encoded in memory first, so that a failed write is the file's own and can be told as it
    // is: written by the encoder, it came back as a mere "Write Error".
    QByteArray png;
    QBuffer encoded(&png);
    if (!encoded.open(QIODevice::WriteOnly) || !image.save(&encoded, "PNG")) {
        Refuse(path, SavingFault::NotEncoded);
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Refuse(path, SavingFault::NotCreated, file.errorString());
    }
    // Uncommitted, the file goes with the exception and leaves the old one as it was.
    WriteWhole(file, png);
    if (!file.commit()) {
        RefuseWrite(file, SavingFault::NotCompleted);
    }
}

void WriteWhole(QFileDevice& file, const QByteArray& bytes) {
    // A write may take only a part, the rest failing at the next.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 taken = file.write(bytes.constData() + written, bytes.size() - written);
        if (taken <= 0) {
            RefuseWrite(file, SavingFault::NotWritten);
        }
        written += taken;
    }
    if (!file.flush()) {
        RefuseWrite(file, SavingFault::NotWritten);
    }
}
