#include "ui/chart/SaveAsPng.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QWidget>

namespace {

[[noreturn]] void Refuse(const QString& path, const QString& reason) {
    throw EPictureNotSaved(path, reason);
}

}  // namespace

EPictureNotSaved::EPictureNotSaved(const QString& path, const QString& reason)
    : EQuotesText("Obrázok sa nepodarilo uložiť do súboru \u201E",
                  QDir::toNativeSeparators(path).toStdString(),
                  QStringLiteral("\u201C: %1.").arg(reason).toStdString()) {}

void SaveAsPng(QWidget& widget, const QString& path) {
    const qreal ratio = widget.devicePixelRatioF();
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(widget.palette().color(QPalette::Base));
    widget.render(&image);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Refuse(path, QStringLiteral("súbor sa nedá vytvoriť (%1)").arg(file.errorString()));
    }
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        Refuse(path, QStringLiteral("obrázok sa nedá zapísať (%1)").arg(file.errorString()));
    }
    if (!file.commit()) {
        Refuse(path, QStringLiteral("súbor sa nedá dopísať (%1)").arg(file.errorString()));
    }
}
