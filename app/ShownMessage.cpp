#include "app/ShownMessage.h"

#include <QChar>
#include <QStringDecoder>
#include <array>
#include <string_view>

#include "core/VisibleMark.h"

namespace {

constexpr char32_t kFirstStrongIsolate = U'\u2068';
constexpr char32_t kPopDirectionalIsolate = U'\u2069';

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// Unicode's Default_Ignorable_Code_Point (DerivedCoreProperties.txt): what a renderer draws as
// nothing. Most of it is in category Cf; these are the ones that are not.
constexpr std::array kIgnoredWhenDrawn{
    CodePointRange{0x034F, 0x034F},    // combining grapheme joiner
    CodePointRange{0x115F, 0x1160},    // Hangul fillers
    CodePointRange{0x17B4, 0x17B5},    // Khmer inherent vowels
    CodePointRange{0x180B, 0x180F},    // Mongolian variation selectors and vowel separator
    CodePointRange{0x3164, 0x3164},    // Hangul filler
    CodePointRange{0xFE00, 0xFE0F},    // variation selectors
    CodePointRange{0xFFA0, 0xFFA0},    // halfwidth Hangul filler
    CodePointRange{0xE0100, 0xE01EF},  // variation selectors supplement
};

bool IgnoredWhenDrawn(char32_t c) {
    for (const CodePointRange& range : kIgnoredWhenDrawn) {
        if (c >= range.first && c <= range.last) return true;
    }
    return false;
}

// Whether c, standing alone, would be seen as itself.
bool SeenAsItself(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        case QChar::Separator_Space:
            return c == U' ';
        default:
            return !IgnoredWhenDrawn(c);
    }
}

bool IsCombiningMark(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

// The mark that stands for a character not seen as itself.
QString Mark(char32_t c) { return QString::fromStdString(core::VisibleMark(c)); }

// Collects the parts, joining neighbours of the same kind.
class PartList {
public:
    void Add(const QString& text, bool isMark) {
        if (parts_.isEmpty() || parts_.back().isMark != isMark) {
            parts_.append({text, isMark});
        } else {
            parts_.back().text += text;
        }
    }
    void Add(char32_t c, bool isMark) { Add(QString::fromUcs4(&c, 1), isMark); }

    QList<ShownPart> Take() { return std::move(parts_); }

private:
    QList<ShownPart> parts_;
};

void AddVisible(PartList& parts, std::string_view utf8) {
    // Nothing of the text may sit on what stands before it.
    int marksOnLetter = kCombiningMarksKept;
    for (const char32_t c : ExactlyFromUtf8(utf8).toUcs4()) {
        const bool seen = SeenAsItself(c);
        if (seen && IsCombiningMark(c)) {
            if (marksOnLetter++ < kCombiningMarksKept) {
                parts.Add(c, false);
            } else {
                parts.Add(Mark(c), true);
            }
            continue;
        }
        if (seen) {
            parts.Add(c, false);
        } else {
            parts.Add(Mark(c), true);
        }
        // A combining mark may sit on a letter of the input, not on a mark.
        marksOnLetter = seen ? 0 : kCombiningMarksKept;
    }
}

}  // namespace

QList<ShownPart> ShownMessage(const ExceptionMessage& message) {
    const std::string_view text = message.text;
    PartList parts;
    if (message.quoteLength == 0) {
        AddVisible(parts, text);
        return parts.Take();
    }
    AddVisible(parts, text.substr(0, message.quoteBegin));
    parts.Add(kFirstStrongIsolate, false);
    AddVisible(parts, text.substr(message.quoteBegin, message.quoteLength));
    parts.Add(kPopDirectionalIsolate, false);
    AddVisible(parts, text.substr(message.quoteBegin + message.quoteLength));
    return parts.Take();
}

QString ExactlyFromUtf8(std::string_view utf8) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

QString PlainText(const QList<ShownPart>& parts) {
    QString text;
    for (const ShownPart& part : parts) text += part.text;
    return text;
}
