/*
 * Paints a wrapped title and, below it, the widget itself into one image as wide as the widget.
 */
#include "ui/chart/ChartPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>
#include <cmath>

QImage TitledPicture(QWidget& widget, const QString& title) {
    const QFontMetricsF metrics(widget.font());
    const double pad = metrics.height() / 2;
    const QRectF titleArea = metrics.boundingRect(
        QRectF(pad, pad, widget.width() - 2 * pad, widget.height()), Qt::TextWordWrap, title);
    const int titleHeight = static_cast<int>(std::ceil(titleArea.bottom()));
    const QSize size(widget.width(), titleHeight + widget.height());

    const qreal ratio = widget.devicePixelRatioF();
    // Allocated in device pixels but drawn on in logical ones: at a ratio of 2, 400 by 300 becomes
    // 800 by 600.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(widget.palette().color(QPalette::Base));
    {
        // This painter must end before render() below, as an image takes one painter at a time.
        QPainter painter(&image);
        painter.setFont(widget.font());
        painter.setPen(widget.palette().color(QPalette::Text));
        painter.drawText(QRectF(pad, pad, widget.width() - 2 * pad, titleArea.height()),
                         Qt::TextWordWrap, title);
    }
    widget.render(&image, QPoint(0, titleHeight));
    image.setText(QStringLiteral("Title"), title);
    return image;
}
