#include "app/ShownMessage.h"

#include <QUtf8StringView>
#include <string_view>

namespace {

constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';
constexpr char16_t kFirstControlPicture = u'\u2400';  // ␀; the other C0 controls follow
constexpr char16_t kDeletePicture = u'\u2421';        // ␡

QString Visible(std::string_view utf8) {
    QString text = QUtf8StringView(utf8).toString();
    for (QChar& c : text) {
        if (c.unicode() < 0x20) {
            c = QChar(kFirstControlPicture + c.unicode());
        } else if (c.unicode() == 0x7F) {
            c = QChar(kDeletePicture);
        }
    }
    return text;
}

}  // namespace

QString ShownMessage(const ExceptionMessage& message) {
    const std::string_view text = message.text;
    if (message.quoteLength == 0) return Visible(text);
    const std::size_t quoteEnd = message.quoteBegin + message.quoteLength;
    return Visible(text.substr(0, message.quoteBegin)) + kFirstStrongIsolate +
           Visible(text.substr(message.quoteBegin, message.quoteLength)) + kPopDirectionalIsolate +
           Visible(text.substr(quoteEnd));
}
