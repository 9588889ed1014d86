#pragma once

#include <QList>
#include <QString>
#include <string_view>

#include "platform/ExceptionReport.h"

// A piece of the message as the error box shows it: the message's own text, or a visible mark
// that stands for a character of the input which would otherwise act unseen.
struct ShownPart {
    QString text;
    bool isMark = false;

    bool operator==(const ShownPart&) const = default;
};

// The message as the error box shows it, so that nothing quoted from the input can reorder,
// break or hide the words around it, nor look like another text:
// - what it quotes stands between a first-strong isolate and a pop-directional isolate, so it
//   keeps its own order inside the quotes and moves nothing outside them;
// - every character that is not seen as itself becomes a mark: a control character shows as
//   its picture (␀ for NUL, ␡ for DEL); a C1 control, a line or paragraph separator, a space
//   other than the plain one, a format character (direction marks and isolates, zero-width
//   characters, U+FEFF, ...), any other character that is ignored when drawn, and an
//   unassigned code point show as their number, ⟨U+202E⟩;
// - a letter keeps at most kCombiningMarksKept combining marks; the rest, and a combining mark
//   with no letter of the input to sit on, show as their number, so that no stack of them can
//   cover the program's words.
QList<ShownPart> ShownMessage(const ExceptionMessage& message);

// Vietnamese stacks two marks on a vowel, pointed Hebrew three on a letter.
inline constexpr int kCombiningMarksKept = 3;

// UTF-8 text as it came: unlike QString::fromUtf8, keeps a byte order mark at its start.
QString ExactlyFromUtf8(std::string_view utf8);

// The parts' texts, one after the other.
QString PlainText(const QList<ShownPart>& parts);
