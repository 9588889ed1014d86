#pragma once

#include <QPushButton>

#include "form/TControl.h"
#include "form/TNotifyEvent.h"

// A push button that is never a default button: Enter elsewhere in the window does not
// press it. With the focus on it, Space or Enter without Shift, Ctrl or Alt clicks it.
// A click calls OnClick; what that throws goes to the application (see ExceptionReport.h).
// Clicks and keys the user makes while OnClick runs are dropped (see DropPendingInput).
class TButton : public QPushButton, public TControl<TButton> {
    Q_OBJECT
    Q_PROPERTY(int Left READ x WRITE SetLeft)
    Q_PROPERTY(int Top READ y WRITE SetTop)
    Q_PROPERTY(int Width READ width WRITE SetWidth)
    Q_PROPERTY(int Height READ height WRITE SetHeight)
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE SetOnClick)

public:
    explicit TButton(QWidget* parent);

    QString FontName() const;
    void SetFontName(const QString& name);
    int FontHeight() const;
    void SetFontHeight(int fontHeight);

    TNotifyEvent OnClick() const { return onClick_; }
    void SetOnClick(TNotifyEvent onClick) { onClick_ = onClick; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Click();

    TNotifyEvent onClick_;
};
