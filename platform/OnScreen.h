#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

// Where a rectangle goes to lie wholly within area, moved as little as it can be; at the
// area's top-left corner along a side where it is larger than the area.
QPoint PlaceWithin(const QRect& rect, const QRect& area);

// Moves a top-level window, frame included, into the available area of its screen, which a
// window placed for another screen size or scale may overlap. It is shrunk to the area first
// where it is larger.
void KeepOnScreen(QWidget& window);
