#pragma once

#include <QString>

// Shows text in a modal box with the critical icon and one OK button, and returns once the user
// has dismissed it. Any mouse grab is released first, and afterwards the focus is back on the
// control that had it. Ctrl+C on the box copies its caption, text and button as text.
void ShowErrorBox(const QString& text, const QString& caption);
