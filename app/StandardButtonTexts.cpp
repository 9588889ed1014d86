#include "app/StandardButtonTexts.h"

#include <array>
#include <string_view>

namespace {

struct ButtonText {
    std::string_view english;
    const char* slovak;
};

// The source texts as Qt 6.4's QPlatformTheme::defaultStandardButtonText gives them, each
// button's mnemonic on a letter of its own.
constexpr std::array kButtonTexts{
    ButtonText{"OK", "OK"},
    ButtonText{"Save", "Uložiť"},
    ButtonText{"Save All", "Uložiť všetko"},
    ButtonText{"Open", "Otvoriť"},
    ButtonText{"&Yes", "&Áno"},
    ButtonText{"Yes to &All", "Áno &všetkým"},
    ButtonText{"&No", "&Nie"},
    ButtonText{"N&o to All", "Ni&e všetkým"},
    ButtonText{"Abort", "Prerušiť"},
    ButtonText{"Retry", "Opakovať"},
    ButtonText{"Ignore", "Ignorovať"},
    ButtonText{"Close", "Zavrieť"},
    ButtonText{"Cancel", "Zrušiť"},
    ButtonText{"Discard", "Zahodiť"},
    ButtonText{"Help", "Pomocník"},
    ButtonText{"Apply", "Použiť"},
    ButtonText{"Reset", "Obnoviť"},
    ButtonText{"Restore Defaults", "Obnoviť predvolené"},
};

}  // namespace

QString StandardButtonTexts::translate(const char* context, const char* sourceText,
                                       const char* /*disambiguation*/, int /*n*/) const {
    if (context == nullptr || sourceText == nullptr ||
        std::string_view(context) != "QPlatformTheme") {
        return {};
    }
    for (const ButtonText& text : kButtonTexts) {
        if (text.english == sourceText) return QString::fromUtf8(text.slovak);
    }
    return {};
}
