#pragma once

#include <Qt>

// What every control of a form has beyond its Qt class: its place and size on the form and
// its place in the Tab order, under the names form descriptions use. Each control class
// declares the Q_PROPERTYs (moc needs them in the class itself) and inherits these.
template <class Control>
class TControl {
public:
    void SetLeft(int left) { Self().move(left, Self().y()); }
    void SetTop(int top) { Self().move(Self().x(), top); }
    void SetWidth(int width) { Self().resize(width, Self().height()); }
    void SetHeight(int height) { Self().resize(Self().width(), height); }

    // A control off the Tab order still takes the focus when clicked.
    bool TabStop() const { return Self().focusPolicy() != Qt::ClickFocus; }
    void SetTabStop(bool tabStop) {
        Self().setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }

private:
    Control& Self() { return static_cast<Control&>(*this); }
    const Control& Self() const { return static_cast<const Control&>(*this); }

    int tabOrder_ = 0;
};
