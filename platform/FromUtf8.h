#pragma once

#include <QString>
#include <string>

// The number core writes its texts in UTF-8; Qt holds them in UTF-16.
inline QString FromUtf8(const std::string& text) { return QString::fromUtf8(text); }
