#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <string>
#include <string_view>

#include "core/SameText.h"
#include "core/TextBox.h"
#include "form/TControl.h"

// A one-line edit box with a caption of its own, EditLabel, standing above it, left-aligned,
// LabelSpacing pixels higher. The label is the box's buddy and gives the box its accessible
// name, without the spaces around it, unless the box is given a name of its own: two boxes
// under the same caption need one each, so that a screen reader tells them apart.
//
// As a TextBox it keeps its text as UTF-8 in step with every change, the user's typing
// included, so that reading it costs no conversion.
//
// A description of its text, given by the program, shows as its tooltip and is what screen
// readers say of it; the user's first edit takes it away, as it would no longer fit.
//
// An edit that leaves a text of kLongestTextWithUndo characters or more also takes away the
// undo history: Qt keeps 16 bytes in it for every character an edit inserts or removes and
// never trims it, so that each paste of a long text kept another megabyte. No number needs
// such a text, and undo stays for every text that might be one.
class TLabeledEdit final : public QLineEdit, public TControl<TLabeledEdit> {
    Q_OBJECT
    Q_PROPERTY(int Left READ x WRITE SetLeft)
    Q_PROPERTY(int Top READ y WRITE SetTop)
    Q_PROPERTY(int Width READ width WRITE SetWidth)
    Q_PROPERTY(int Height READ height WRITE SetHeight)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool ReadOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(QString EditLabelCaption READ EditLabelCaption WRITE SetEditLabelCaption)
    Q_PROPERTY(int LabelSpacing READ LabelSpacing WRITE SetLabelSpacing)
    Q_PROPERTY(QString AccessibleName READ accessibleName WRITE SetAccessibleName)

public:
    static constexpr int kLongestTextWithUndo = 1024;

    // The label becomes a child of parent too, as it stands outside the box.
    explicit TLabeledEdit(QWidget* parent);
    ~TLabeledEdit() override;

    QLabel& EditLabel() const { return *editLabel_; }

    QString EditLabelCaption() const { return editLabel_->text(); }
    void SetEditLabelCaption(const QString& caption);

    int LabelSpacing() const { return labelSpacing_; }
    void SetLabelSpacing(int spacing);

    // A name of its own, which the caption no longer changes.
    void SetAccessibleName(const QString& name);

    std::string_view Utf8Text() const { return text_; }

    // Compares first, so a timed run's rewrite of the same result costs a comparison only.
    void UpdateUtf8Text(std::string_view text) {
        if (!core::SameText(text, text_)) {
            ReplaceText(text);
        }
    }

    // UTF-8; empty for none. Kept through the program's own SetText.
    void SetDescription(std::string_view description);

protected:
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReplaceText(std::string_view text);
    void ForgetUndoOfALongText();
    void PlaceLabel();

    QPointer<QLabel> editLabel_;
    int labelSpacing_ = 3;
    bool ownAccessibleName_ = false;
    std::string text_;
};

static_assert(core::TextBox<TLabeledEdit>);
