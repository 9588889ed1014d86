#include "ui/chart/SaveAsPng.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSaveFile>

namespace {

// The saving's words, marked for translation as the windows' are.
QString SavingText(const char* source) { return QCoreApplication::translate("SaveAsPng", source); }

[[noreturn]] void Refuse(const QString& path, const QString& reason) {
    throw EPictureNotSaved(path, reason);
}

// Qt tells a full disk (ENOSPC) apart only by this error, and in the system's words.
[[noreturn]] void RefuseWrite(const QFileDevice& file, const QString& failed) {
    if (file.error() == QFileDevice::ResourceError) {
        Refuse(file.fileName(), SavingText("na disku nie je dosť voľného miesta"));
    }
    Refuse(file.fileName(), QStringLiteral("%1 (%2)").arg(failed, file.errorString()));
}

}  // namespace

EPictureNotSaved::EPictureNotSaved(const QString& path, const QString& reason)
    : EQuotesText("Obrázok sa nepodarilo uložiť do súboru \u201E",
                  QDir::toNativeSeparators(path).toStdString(),
                  QStringLiteral("\u201C: %1.").arg(reason).toStdString()) {}

void SaveAsPng(const QImage& image, const QString& path) {
    // Encoded in memory first, so that a failed write is the file's own and can be told as it
    // is: written by the encoder, it came back as a mere "Write Error".
    QByteArray png;
    QBuffer encoded(&png);
    if (!encoded.open(QIODevice::WriteOnly) || !image.save(&encoded, "PNG")) {
        Refuse(path, SavingText("obrázok sa nedá zakódovať ako PNG"));
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Refuse(path, SavingText("súbor sa nedá vytvoriť (%1)").arg(file.errorString()));
    }
    // Uncommitted, the file goes with the exception and leaves the old one as it was.
    WriteWhole(file, png);
    if (!file.commit()) {
        RefuseWrite(file, SavingText("súbor sa nedá dopísať"));
    }
}

void WriteWhole(QFileDevice& file, const QByteArray& bytes) {
    // A write may take only a part, the rest failing at the next.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 taken = file.write(bytes.constData() + written, bytes.size() - written);
        if (taken <= 0) {
            RefuseWrite(file, SavingText("súbor sa nedá zapísať"));
        }
        written += taken;
    }
    if (!file.flush()) {
        RefuseWrite(file, SavingText("súbor sa nedá zapísať"));
    }
}
