#pragma once

#include <QString>
#include <stdexcept>

class QWidget;

// A picture that could not be saved. The message, in Slovak, names the file and the reason.
class EPictureNotSaved : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Saves the widget as it is drawn now, at the screen's pixel density, as a PNG file at path.
// The file is written whole or not at all: a failure leaves whatever was there before, or
// nothing, and throws EPictureNotSaved.
void SaveAsPng(QWidget& widget, const QString& path);
