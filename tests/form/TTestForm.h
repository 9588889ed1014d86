#pragma once

#include <QGuiApplication>
#include <optional>
#include <stdexcept>

#include "form/TButton.h"
#include "form/TForm.h"
#include "form/TLabeledEdit.h"

// A form as a window of the program declares one: two fields for controls and handlers
// for them to be bound to. It reads no description of its own; each test hands it one.
class TTestForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TButton* Button1 MEMBER Button1)
    Q_PROPERTY(TLabeledEdit* LabeledEdit1 MEMBER LabeledEdit1)

public:
    TButton* Button1 = nullptr;
    TLabeledEdit* LabeledEdit1 = nullptr;
    int clicks = 0;
    std::optional<Qt::CursorShape> cursorDuringClick;

public slots:
    void Button1Click() { ++clicks; }
    void FailingClick() {
        NoteCursor();
        throw std::runtime_error("the handler failed");
    }
    void WatchedClick() { NoteCursor(); }

private:
    void NoteCursor() {
        if (const QCursor* cursor = QGuiApplication::overrideCursor()) {
            cursorDuringClick = cursor->shape();
        }
    }
};
