#pragma once

#include <QString>
#include <QWidget>

// A control's own font as a stored form gives it. The named face may be missing here (the
// form names "MS Sans Serif"); a sans-serif face with every Slovak letter then stands in.

QString FontName(const QWidget& control);
void SetFontName(QWidget& control, const QString& name);

// The character height in pixels, negative as forms store it: -11 is an 11-pixel font.
int FontHeight(const QWidget& control);
void SetFontHeight(QWidget& control, int height);
