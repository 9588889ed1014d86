#pragma once

#include <QString>

class QByteArray;
class QFileDevice;
class QImage;

// Saves the picture, with its texts, as a PNG file at path. The file is written whole or not at
// all: a failure leaves whatever was there before, or nothing, and throws
// report::EPictureNotSaved.
void SaveAsPng(const QImage& image, const QString& path);

// Writes all the bytes into a file open for writing and flushes them to it; where they do not
// all get there, throws report::EPictureNotSaved naming the file, and says a full disk as such.
void WriteWhole(QFileDevice& file, const QByteArray& bytes);
