#pragma once

#include <QTranslator>

// Slovak texts of the standard buttons of Qt's dialogs (OK, Zrušiť, Áno, Nie, ...). Qt 6 takes
// them from the context QPlatformTheme, for which Debian 12's qtbase_sk has none, so that a
// message box asked "Yes" or "No" and the file dialog offered "Cancel" in English.
class StandardButtonTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};
