#pragma once

#include <QString>

#include "platform/ExceptionReport.h"

// The message as the error box shows it. What it quotes of the user's input stands between
// a first-strong isolate and a pop-directional isolate, so that direction marks in the input
// act only inside the quotes, and every control character, NUL included, is shown as its
// picture (␀, ␉, ␡, ...) rather than as nothing, or as a line break.
QString ShownMessage(const ExceptionMessage& message);
