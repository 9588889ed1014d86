#include "app/ApplicationTitle.h"

#include <QChar>
#include <string>

QString ApplicationTitle(const QString& executablePath) {
    const QString fileName = executablePath.sliced(executablePath.lastIndexOf(u'/') + 1);
    const QString name = fileName.left(fileName.indexOf(u'.'));
    // Whole characters, not UTF-16 units, so that a pair of surrogates is neither split by the
    // length cut nor lowered half by half.
    std::u32string characters = name.toStdU32String();
    if (characters.size() > kMaxTitleLength) characters.resize(kMaxTitleLength);
    for (std::size_t i = 1; i < characters.size(); ++i) {
        characters[i] = QChar::toLower(characters[i]);
    }
    return QString::fromStdU32String(characters);
}
