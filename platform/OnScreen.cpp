#include "platform/OnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

int PlaceAlong(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

QPoint PlaceWithin(const QRect& rect, const QRect& area) {
    return {PlaceAlong(rect.x(), rect.width(), area.x(), area.width()),
            PlaceAlong(rect.y(), rect.height(), area.y(), area.height())};
}

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
    if (screen == nullptr) screen = window.screen();
    const QRect area = screen->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.size();
    window.resize(window.size().boundedTo(area.size() - frame));
    // A top-level window's position is that of its frame.
    window.move(PlaceWithin(window.frameGeometry(), area));
}
