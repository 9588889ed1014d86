#include "form/TLabeledEdit.h"

#include <QEvent>
#include <QUtf8StringView>

TLabeledEdit::TLabeledEdit(QWidget* parent) : QLineEdit(parent), editLabel_(new QLabel(parent)) {
    editLabel_->setBuddy(this);
    editLabel_->installEventFilter(this);
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { text_ = text.toStdString(); });
    connect(this, &QLineEdit::textEdited, this, [this] { SetDescription({}); });
    // Queued: the edit that emitted textEdited is not finished yet.
    connect(this, &QLineEdit::textEdited, this, &TLabeledEdit::ForgetUndoOfALongText,
            Qt::QueuedConnection);
}

// The label is the parent's child; it goes with the box, unless the parent took it first.
TLabeledEdit::~TLabeledEdit() { delete editLabel_; }

// The cached text follows through textChanged, like any other change.
void TLabeledEdit::ReplaceText(std::string_view text) { setText(QUtf8StringView(text).toString()); }

// setText is Qt's one way to clear the history; the cursor stays where the edit left it.
void TLabeledEdit::ForgetUndoOfALongText() {
    if (text().size() < kLongestTextWithUndo || !isUndoAvailable()) {
        return;
    }
    const int cursor = cursorPosition();
    setText(text());
    setCursorPosition(cursor);
}

void TLabeledEdit::SetDescription(std::string_view description) {
    const QString text = QUtf8StringView(description).toString();
    setToolTip(text);
    setAccessibleDescription(text);
}

void TLabeledEdit::SetEditLabelCaption(const QString& caption) {
    editLabel_->setText(caption);
    if (!ownAccessibleName_) {
        setAccessibleName(caption.trimmed());
    }
    PlaceLabel();
}

void TLabeledEdit::SetAccessibleName(const QString& name) {
    ownAccessibleName_ = true;
    setAccessibleName(name);
}

void TLabeledEdit::SetLabelSpacing(int spacing) {
    labelSpacing_ = spacing;
    PlaceLabel();
}

void TLabeledEdit::moveEvent(QMoveEvent* event) {
    QLineEdit::moveEvent(event);
    PlaceLabel();
}

// A new font gives the label a new size, and so a new place. The event type is checked
// first: while the label is being destroyed it is no QLabel any more, and editLabel_ must
// not be read as one.
bool TLabeledEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FontChange && watched == editLabel_) {
        PlaceLabel();
    }
    return QLineEdit::eventFilter(watched, event);
}

// Sized by its font's metrics, which are new already when a filtered FontChange arrives,
// unlike the label's own size hint.
void TLabeledEdit::PlaceLabel() {
    editLabel_->resize(editLabel_->fontMetrics().size(Qt::TextShowMnemonic, editLabel_->text()));
    editLabel_->move(x(), y() - editLabel_->height() - labelSpacing_);
}
