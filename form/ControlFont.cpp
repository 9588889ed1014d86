#include "form/ControlFont.h"

#include <QFont>
#include <QStringList>

namespace {

const QString kStandIn = QStringLiteral("DejaVu Sans");

}  // namespace

QString FontName(const QWidget& control) { return control.font().families().value(0); }

void SetFontName(QWidget& control, const QString& name) {
    QFont font = control.font();
    font.setFamilies({name, kStandIn});
    control.setFont(font);
}

int FontHeight(const QWidget& control) { return -control.font().pixelSize(); }

void SetFontHeight(QWidget& control, int height) {
    QFont font = control.font();
    // Qt warns about and ignores a positive height, which would be a cell height.
    font.setPixelSize(-height);
    control.setFont(font);
}
