#include "app/ErrorBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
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
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <array>
#include <cmath>
#include <memory>

#include "app/ShownMessage.h"
#include "platform/OnScreen.h"

namespace {

// Room for a title bar and borders, which the window system adds and makes known only once the
// box is on the screen.
constexpr int kWindowFrameAllowance = 64;

int Ceiling(qreal value) { return static_cast<int>(std::ceil(value)); }

struct ScrollKey {
    QKeySequence key;
    QAbstractSlider::SliderAction action;
};

// Made when needed: a standard key's sequence comes from the platform, there once the
// application is.
std::array<ScrollKey, 8> ScrollKeys() {
    return {{
        {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
        {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
        {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
        {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
        {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
        {Qt::Key_End, QAbstractSlider::SliderToMaximum},
        {QKeySequence::MoveToStartOfDocument, QAbstractSlider::SliderToMinimum},
        {QKeySequence::MoveToEndOfDocument, QAbstractSlider::SliderToMaximum},
    }};
}

// The message left to right whatever its first strong character, as the sentence is the
// program's own, with the marks set apart from the text in a tint of the selection colour.
void ShowParts(QTextDocument& document, const QList<ShownPart>& parts, const QPalette& palette) {
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    document.setDefaultTextOption(option);

    QColor tint = palette.color(QPalette::Highlight);
    tint.setAlpha(64);
    QTextCharFormat markFormat;
    markFormat.setBackground(tint);
    markFormat.setProperty(kMarkProperty, true);

    QTextCursor cursor(&document);
    for (const ShownPart& part : parts) {
        cursor.insertText(part.text, part.isMark ? markFormat : QTextCharFormat());
    }
}

QAccessibleInterface* AlertAccessibility(const QString& className, QObject* object) {
    if (className == QLatin1String(ErrorBox::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    }
    return nullptr;
}

void InstallAlertAccessibility() {
    static const bool installed = (QAccessible::installFactory(AlertAccessibility), true);
    Q_UNUSED(installed);
}

}  // namespace

ErrorBox::ErrorBox(const ExceptionMessage& message, const QString& caption, const QScreen& screen,
                   QWidget* window)
    : QDialog(window),
      message_(ExactlyFromUtf8(message.text)),
      icon_(new QLabel),
      textArea_(new QTextEdit),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok)) {
    setWindowTitle(caption);
    setWindowModality(window != nullptr ? Qt::WindowModal : Qt::ApplicationModal);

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
    const QList<ShownPart> shown = ShownMessage(message);
    ShowParts(*textArea_->document(), shown, palette());
    // The box's own cursor went along with the text; the message is read from its start.
    textArea_->moveCursor(QTextCursor::Start);
    textArea_->setAccessibleName(QStringLiteral("Správa"));

    // Read out as a standard message box is: an alert that says its message when it opens,
    // with no need to move the focus off OK.
    InstallAlertAccessibility();
    setAccessibleDescription(PlainText(shown));

    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon_, 0, 0);
    layout->addWidget(textArea_, 0, 1);
    layout->addWidget(buttons_, 1, 0, 1, 2);

    new QShortcut(QKeySequence::Copy, this,
                  [this] { QGuiApplication::clipboard()->setText(AsText()); });
    // A long message scrolls from the keyboard while OK keeps the focus.
    for (const auto& [key, action] : ScrollKeys()) {
        new QShortcut(key, this,
                      [this, action] { textArea_->verticalScrollBar()->triggerAction(action); });
    }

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
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// As wide as the text up to half the area, as high as the wrapped text up to what the area
// leaves once the rest of the box and its frame are placed.
void ErrorBox::FitTextTo(const QRect& area) {
    // A copy of the message, free of the width the text area has so far.
    const std::unique_ptr<QTextDocument> measure(textArea_->document()->clone());
    measure->setTextWidth(-1);
    const int width = std::min(Ceiling(measure->idealWidth()), area.width() / 2);
    measure->setTextWidth(width);
    const int height = Ceiling(measure->size().height());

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
    QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active != nullptr ? active->screen() : QGuiApplication::primaryScreen();

    ErrorBox box(message, caption, *screen, active);
    box.exec();

    // The window that had the focus is not always activated again by the window system.
    if (focused) {
        focused->activateWindow();
        focused->setFocus(Qt::OtherFocusReason);
    }
}
