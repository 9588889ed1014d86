#include "form/TForm.h"

#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "form/ControlFont.h"
#include "platform/OnScreen.h"

namespace {

constexpr int kLineStep = 8;

int TabOrderOf(const QWidget& control) { return control.property("TabOrder").toInt(); }

}  // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent), scrollArea_(new QScrollArea), clientArea_(new QWidget), outerSize_(size()) {
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);  // the controls take the focus, never the area
    scrollArea_->setWidget(clientArea_);
    HorzScrollBar().setSingleStep(kLineStep);
    VertScrollBar().setSingleStep(kLineStep);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
}

void TForm::SetOuterWidth(int outerWidth) {
    outerSize_.setWidth(outerWidth);
    FitToOuterSize();
}

void TForm::SetOuterHeight(int outerHeight) {
    outerSize_.setHeight(outerHeight);
    FitToOuterSize();
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownBefore_) {
        shownBefore_ = true;
        FitToOuterSize();
        KeepOnScreen(*this);
    }
}

void TForm::FitToOuterSize() {
    const QWindow* window = windowHandle();
    const QMargins frame = window != nullptr ? window->frameMargins() : QMargins();
    resize(outerSize_.shrunkBy(frame));
}

void TForm::Loaded() {
    FollowTabOrder();
    FitClientAreaToControls();
}

void TForm::FollowTabOrder() const {
    std::vector<QWidget*> controls;
    for (QWidget* child : clientArea_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->property("TabOrder").isValid()) {
            controls.push_back(child);
        }
    }
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
        return TabOrderOf(*a) < TabOrderOf(*b);
    });
    for (std::size_t i = 1; i < controls.size(); ++i) {
        setTabOrder(controls[i - 1], controls[i]);
    }
}

// The extent is measured from the area's origin, as the controls are placed from there.
void TForm::FitClientAreaToControls() const {
    QRect controls;
    for (const QWidget* control : clientArea_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls |= control->geometry();
    }
    clientArea_->resize(controls.x() + controls.width(), controls.y() + controls.height());
}

QString TForm::FontName() const { return ::FontName(*this); }
void TForm::SetFontName(const QString& name) { ::SetFontName(*this, name); }
int TForm::FontHeight() const { return ::FontHeight(*this); }
void TForm::SetFontHeight(int fontHeight) { ::SetFontHeight(*this, fontHeight); }
