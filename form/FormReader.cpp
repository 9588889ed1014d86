#include "form/FormReader.h"

#include <QFile>
#include <QMetaProperty>
#include <QUtf8StringView>
#include <QVariant>
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <vector>

#include "form/EFormDescriptionError.h"
#include "form/TButton.h"
#include "form/TLabeledEdit.h"
#include "form/TNotifyEvent.h"

namespace {

// The classes a description may name for its controls.
QWidget* CreateControl(std::string_view className, QWidget& parent) {
    if (className == "TButton") return new TButton(&parent);
    if (className == "TLabeledEdit") return new TLabeledEdit(&parent);
    return nullptr;
}

struct Line {
    int number;
    std::string_view text;  // without the white space around it
};

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<Line> NonBlankLines(std::string_view description) {
    std::vector<Line> lines;
    int number = 1;
    for (std::size_t start = 0; start <= description.size(); ++number) {
        const std::size_t end = std::min(description.find('\n', start), description.size());
        const auto text = Trimmed(description.substr(start, end - start));
        if (!text.empty()) lines.push_back({number, text});
        start = end + 1;
    }
    return lines;
}

bool IsIdentifier(std::string_view text) {
    const auto letter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    const auto letterOrDigit = [&](char c) { return letter(c) || (c >= '0' && c <= '9'); };
    return !text.empty() && letter(text.front()) &&
           std::all_of(text.begin(), text.end(), letterOrDigit);
}

// Identifiers joined by dots, such as Font.Height.
bool IsPropertyPath(std::string_view path) {
    for (auto dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
        if (!IsIdentifier(path.substr(0, dot))) return false;
        path.remove_prefix(dot + 1);
    }
    return IsIdentifier(path);
}

QByteArray ToQByteArray(std::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

// Nested properties are flattened into their class: Font.Height is FontHeight.
QByteArray WithoutDots(std::string_view path) { return ToQByteArray(path).replace(".", ""); }

std::string Quoted(std::string_view text) { return std::string("'").append(text).append("'"); }

std::string Describe(const QObject& object) {
    return object.objectName().toStdString() + " (" + object.metaObject()->className() + ")";
}

class Reader {
public:
    Reader(TForm& form, std::string_view description, std::string_view origin)
        : form_(form),
          formClass_(form.metaObject()->className()),
          lines_(NonBlankLines(description)),
          origin_(origin) {}

    void Read() {
        const Line& first = Next("'object Meno: Trieda'");
        const auto [name, className] = ReadHeader(first);
        if (className != formClass_) {
            Fail(first, "popis je formulára " + std::string(className) + ", nie " + formClass_);
        }
        form_.setObjectName(QUtf8StringView(name).toString());
        ReadBody(form_, form_.ClientArea(), name);
        if (next_ < lines_.size()) Fail(lines_[next_], "text za koncom formulára");
        CheckFieldsFilled();
        form_.Loaded();
    }

private:
    struct Header {
        std::string_view name;
        std::string_view className;
    };

    [[noreturn]] void Fail(const Line& line, const std::string& problem) const {
        throw EFormDescriptionError(origin_ + ":" + std::to_string(line.number) + ": " + problem);
    }

    const Line& Next(const std::string& expected) {
        if (next_ == lines_.size()) {
            throw EFormDescriptionError(origin_ + ": popis sa končí tam, kde má nasledovať " +
                                        expected);
        }
        return lines_[next_++];
    }

    Header ReadHeader(const Line& line) const {
        constexpr std::string_view kObject = "object ";
        const auto colon = line.text.find(':');
        if (!line.text.starts_with(kObject) || colon == std::string_view::npos) {
            Fail(line, "tu má byť 'object Meno: Trieda'");
        }
        const Header header{Trimmed(line.text.substr(kObject.size(), colon - kObject.size())),
                            Trimmed(line.text.substr(colon + 1))};
        if (!IsIdentifier(header.name) || !IsIdentifier(header.className)) {
            Fail(line, "tu má byť 'object Meno: Trieda'");
        }
        return header;
    }

    // Properties and controls of one object, up to its 'end'.
    void ReadBody(QObject& object, QWidget& controlsParent, std::string_view name) {
        for (;;) {
            const Line& line = Next("'end' objektu " + std::string(name));
            if (line.text == "end") return;
            if (line.text.starts_with("object ")) {
                ReadControl(line, controlsParent);
            } else {
                ReadProperty(object, line);
            }
        }
    }

    void ReadControl(const Line& line, QWidget& parent) {
        const auto [name, className] = ReadHeader(line);
        const QString objectName = QUtf8StringView(name).toString();
        if (form_.findChild<QObject*>(objectName) != nullptr) {
            Fail(line, "druhý ovládací prvok s menom " + std::string(name));
        }
        QWidget* control = CreateControl(className, parent);
        if (control == nullptr) {
            Fail(line, "neznáma trieda " + std::string(className) + " prvku " + std::string(name));
        }
        control->setObjectName(objectName);
        StoreInField(*control, line);
        ReadBody(*control, *control, name);
    }

    // A control the form declares no field for is fine; a field of another class is not.
    void StoreInField(QWidget& control, const Line& line) const {
        const int index = form_.metaObject()->indexOfProperty(control.objectName().toUtf8());
        if (index < 0) return;
        const QMetaProperty field = form_.metaObject()->property(index);
        if (!field.write(&form_, QVariant::fromValue(static_cast<QObject*>(&control)))) {
            Fail(line, Describe(control) + " sa nehodí do poľa " + formClass_ +
                           "::" + field.name() + " typu " + field.typeName());
        }
    }

    void ReadProperty(QObject& object, const Line& line) const {
        const auto equals = line.text.find('=');
        const auto path = Trimmed(line.text.substr(0, equals));
        if (equals == std::string_view::npos || !IsPropertyPath(path)) {
            Fail(line, "tu má byť 'Meno = hodnota', 'object Meno: Trieda' alebo 'end'");
        }
        const auto written = Trimmed(line.text.substr(equals + 1));
        const int index = object.metaObject()->indexOfProperty(WithoutDots(path));
        if (index < 0) {
            Fail(line, "neznáma vlastnosť " + std::string(path) + " objektu " + Describe(object));
        }
        const QMetaProperty property = object.metaObject()->property(index);
        const QVariant value = ValueOf(written, property, line);
        if (!value.isValid() || !property.write(&object, value)) {
            Fail(line, "vlastnosť " + std::string(path) + " objektu " + Describe(object) +
                           " nemôže mať hodnotu " + std::string(written));
        }
    }

    // Invalid when the value is a handler but the property is no event.
    QVariant ValueOf(std::string_view written, const QMetaProperty& property,
                     const Line& line) const {
        if (written.starts_with('\'')) return QUtf8StringView(Unquoted(written, line)).toString();
        if (written == "True" || written == "False") return written == "True";
        if (IsIdentifier(written)) return Handler(written, property, line);
        int number = 0;
        const auto end = written.data() + written.size();
        const auto [last, error] = std::from_chars(written.data(), end, number);
        if (error != std::errc{} || last != end)
            Fail(line, "nedá sa prečítať hodnota " + Quoted(written));
        return number;
    }

    // 'It''s' is It's.
    std::string Unquoted(std::string_view written, const Line& line) const {
        std::string text;
        for (std::size_t i = 1; i < written.size(); ++i) {
            if (written[i] != '\'') {
                text += written[i];
            } else if (i + 1 < written.size() && written[i + 1] == '\'') {
                text += written[++i];
            } else if (i + 1 == written.size()) {
                return text;
            } else {
                Fail(line, "text za koncovým apostrofom v " + std::string(written));
            }
        }
        Fail(line, "text " + std::string(written) + " nemá koncový apostrof");
    }

    QVariant Handler(std::string_view name, const QMetaProperty& property, const Line& line) const {
        if (property.metaType() != QMetaType::fromType<TNotifyEvent>()) return {};
        const int slot = form_.metaObject()->indexOfSlot(ToQByteArray(name) + "()");
        if (slot < 0)
            Fail(line, "neznáma obsluha udalosti " + formClass_ + "::" + std::string(name));
        return QVariant::fromValue(TNotifyEvent(form_, slot));
    }

    void CheckFieldsFilled() const {
        const QMetaObject& meta = *form_.metaObject();
        for (int i = 0; i < meta.propertyCount(); ++i) {
            const QMetaProperty field = meta.property(i);
            const bool holdsControl = field.metaType().flags() & QMetaType::PointerToQObject;
            if (holdsControl && field.read(&form_).value<QObject*>() == nullptr) {
                throw EFormDescriptionError(origin_ + ": pole " + formClass_ + "::" + field.name() +
                                            " nemá ovládací prvok");
            }
        }
    }

    TForm& form_;
    const std::string formClass_;
    const std::vector<Line> lines_;
    const std::string origin_;
    std::size_t next_ = 0;
};

}  // namespace

void ReadForm(TForm& form, std::string_view description, std::string_view origin) {
    Reader(form, description, origin).Read();
}

void ReadFormResource(TForm& form, const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EFormDescriptionError("popis formulára " + resource.toStdString() +
                                    " sa nedá otvoriť");
    }
    const QByteArray description = file.readAll();
    ReadForm(
        form,
        std::string_view(description.constData(), static_cast<std::size_t>(description.size())),
        resource.toStdString());
}
