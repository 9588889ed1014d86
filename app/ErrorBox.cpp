#include "app/ErrorBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>

#include "app/ShownMessage.h"
#include "platform/OnScreen.h"

namespace {

// Room for a title bar and borders, which the window system adds and makes known only once the
// box is on the screen.
constexpr int kWindowFrameAllowance = 64;

int Ceiling(qreal value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

ErrorBox::ErrorBox(const ExceptionMessage& message, const QString& caption, const QScreen& screen)
    : message_(QString::fromStdString(message.text)),
      icon_(new QLabel),
      textArea_(new QTextEdit),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok)) {
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);

    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon_->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize));
    icon_->setAlignment(Qt::AlignTop);

    // Read as the box's own text: no frame, no background, no cursor, no focus, so that the
    // keys go to OK and to the box's copy shortcut.
    textArea_->setReadOnly(true);
    textArea_->setTextInteractionFlags(Qt::NoTextInteraction);
    textArea_->setFocusPolicy(Qt::NoFocus);
    textArea_->setFrameShape(QFrame::NoFrame);
    textArea_->viewport()->setAutoFillBackground(false);
    textArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textArea_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    textArea_->setPlainText(ShownMessage(message));

    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon_, 0, 0);
    layout->addWidget(textArea_, 0, 1);
    layout->addWidget(buttons_, 1, 0, 1, 2);

    new QShortcut(QKeySequence::Copy, this,
                  [this] { QGuiApplication::clipboard()->setText(AsText()); });

    const QRect area = screen.availableGeometry();
    FitTextTo(area);
    adjustSize();
    move(area.center() - rect().center());
}

QPushButton& ErrorBox::OkButton() const { return *buttons_->button(QDialogButtonBox::Ok); }

// Caption, text and button, each between two rules.
QString ErrorBox::AsText() const {
    const QString rule = QStringLiteral("---------------------------\n");
    return rule + windowTitle() + u'\n' + rule + message_ + u'\n' + rule + OkButton().text() +
           u'\n' + rule;
}

void ErrorBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    KeepOnScreen(*this);
}

// As wide as the text up to half the area, as high as the wrapped text up to what the area
// leaves once the rest of the box and its frame are placed.
void ErrorBox::FitTextTo(const QRect& area) {
    QTextDocument measure;
    measure.setDefaultFont(textArea_->font());
    measure.setDefaultTextOption(textArea_->document()->defaultTextOption());
    measure.setDocumentMargin(textArea_->document()->documentMargin());
    measure.setPlainText(textArea_->toPlainText());
    const int width = std::min(Ceiling(measure.idealWidth()), area.width() / 2);
    measure.setTextWidth(width);
    const int height = Ceiling(measure.size().height());

    textArea_->setFixedSize(width, height);
    const int rest = sizeHint().height() - height;
    const int room = area.height() - kWindowFrameAllowance - rest;
    if (height > room) {
        // The scroll bar takes its width beside the text, which keeps its lines.
        const int scrollBar = textArea_->verticalScrollBar()->sizeHint().width();
        textArea_->setFixedSize(width + scrollBar, std::max(room, 0));
    }
}

void ShowErrorBox(const ExceptionMessage& message, const QString& caption) {
    // A control that holds the mouse would take the clicks meant for the box.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active != nullptr ? active->screen() : QGuiApplication::primaryScreen();

    ErrorBox box(message, caption, *screen);
    box.exec();

    // The window that had the focus is not always activated again by the window system.
    if (focused) {
        focused->activateWindow();
        focused->setFocus(Qt::OtherFocusReason);
    }
}
