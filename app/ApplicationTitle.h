#pragma once

#include <QString>
#include <cstddef>

// The title the program goes by, made from its executable's path: the file name up to its
// first ".", every character after the first in lower case, the first as it is, at most
// kMaxTitleLength characters.
inline constexpr std::size_t kMaxTitleLength = 255;

QString ApplicationTitle(const QString& executablePath);
