#pragma once

#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

// A window whose controls stand on a client area as large as their extent. The window
// shows it through a viewport of its own size and scrolls it, 8 pixels a line, when the
// window is smaller; the controls never move or resize with the window.
//
// Left and Top place the window's frame, Width and Height give its outer size. The frame is
// taken off the client area when the window is first shown, if the platform knows it by
// then; otherwise the client area keeps the whole outer size. A window that would then
// overlap the edge of its screen's available area, as at another scale, is moved (and if need
// be shrunk) into it.
class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Left READ x WRITE SetLeft)
    Q_PROPERTY(int Top READ y WRITE SetTop)
    Q_PROPERTY(int Width READ OuterWidth WRITE SetOuterWidth)
    Q_PROPERTY(int Height READ OuterHeight WRITE SetOuterHeight)
    Q_PROPERTY(QString Caption READ windowTitle WRITE setWindowTitle)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)

public:
    explicit TForm(QWidget* parent = nullptr);

    // Where the controls of the form stand.
    QWidget& ClientArea() const { return *clientArea_; }

    QScrollBar& HorzScrollBar() const { return *scrollArea_->horizontalScrollBar(); }
    QScrollBar& VertScrollBar() const { return *scrollArea_->verticalScrollBar(); }

    // Called once the controls are read: the Tab key follows their TabOrder, and the
    // scroll range becomes their extent.
    void Loaded();

    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }
    // The frame's size; QWidget's width() and height() are the client area's.
    int OuterWidth() const { return frameGeometry().width(); }
    void SetOuterWidth(int outerWidth);
    int OuterHeight() const { return frameGeometry().height(); }
    void SetOuterHeight(int outerHeight);

    QString FontName() const;
    void SetFontName(const QString& name);
    int FontHeight() const;
    void SetFontHeight(int fontHeight);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitToOuterSize();
    void FollowTabOrder() const;
    void FitClientAreaToControls() const;

    QScrollArea* scrollArea_;
    QWidget* clientArea_;
    QSize outerSize_;
    bool shownBefore_ = false;
};
