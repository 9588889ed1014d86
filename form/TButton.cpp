#include "form/TButton.h"

#include <QKeyEvent>
#include <exception>

#include "form/BusyCursor.h"
#include "form/ControlFont.h"
#include "form/DropPendingInput.h"
#include "platform/ExceptionReport.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &TButton::Click);
}

QString TButton::FontName() const { return ::FontName(*this); }
void TButton::SetFontName(const QString& name) { ::SetFontName(*this, name); }
int TButton::FontHeight() const { return ::FontHeight(*this); }
void TButton::SetFontHeight(int fontHeight) { ::SetFontHeight(*this, fontHeight); }

void TButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const auto held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (enter && held == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// Called from Qt's signal delivery, which an exception must not cross. The wait cursor is
// gone again, and the input made during the handler dropped, before an error box shows.
void TButton::Click() {
    std::exception_ptr failure;
    {
        const BusyCursor busy;
        try {
            onClick_();
        } catch (...) {
            failure = std::current_exception();
        }
        DropPendingInput();
    }
    if (failure) {
        PassToApplication(failure);
    }
}
