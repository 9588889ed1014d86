#pragma once

#include <QString>

#include "core/EQuotesText.h"

class QByteArray;
class QFileDevice;
class QImage;

// A picture that could not be saved. The message, in Slovak, names the file and the reason.
class EPictureNotSaved : public EQuotesText {
public:
    // The file's name is quoted, so that the error box shows it as it came.
    EPictureNotSaved(const QString& path, const QString& reason);
};

// Saves the picture, with its texts, as a PNG file at path. The file is written whole or not at
// all: a failure leaves whatever was there before, or nothing, and throws EPictureNotSaved.
void SaveAsPng(const QImage& image, const QString& path);

// Writes all the bytes into a file open for writing and flushes them to it; where they do not
// all get there, throws EPictureNotSaved naming the file, and says a full disk as such.
void WriteWhole(QFileDevice& file, const QByteArray& bytes);
