#pragma once

#include <QImage>
#include <QString>

class QWidget;

// The widget as it is drawn now, at the screen's pixel density, under a title drawn in its
// font and colours, wrapped to its width: a picture that says what it is wherever it is shown.
// The title also goes with the picture as its PNG "Title" text.
QImage TitledPicture(QWidget& widget, const QString& title);
