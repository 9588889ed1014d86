#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <string>

#include "tests/ui/ShownMainWindow.h"

namespace {

TEST_F(ShownMainWindow, StandsWhereItWasDesignedWithItsCaption) {
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Výpočet faktoriálu a jeho efektívnosť"));
    EXPECT_EQ(form.frameGeometry(), QRect(192, 107, 389, 231));
    const QMargins frame = form.windowHandle()->frameMargins();
    EXPECT_EQ(form.size(), QSize(389, 231).shrunkBy(frame));
}

TEST_F(ShownMainWindow, FillsItsFieldsWithTheControlsOfThoseNames) {
    EXPECT_EQ(form.Button1, form.findChild<TButton*>("Button1"));
    EXPECT_EQ(form.Button2, form.findChild<TButton*>("Button2"));
    EXPECT_EQ(form.Button3, form.findChild<TButton*>("Button3"));
    EXPECT_EQ(form.LabeledEdit1, form.findChild<TLabeledEdit*>("LabeledEdit1"));
    EXPECT_EQ(form.LabeledEdit2, form.findChild<TLabeledEdit*>("LabeledEdit2"));
    EXPECT_EQ(form.LabeledEdit3, form.findChild<TLabeledEdit*>("LabeledEdit3"));
    EXPECT_EQ(form.LabeledEdit4, form.findChild<TLabeledEdit*>("LabeledEdit4"));
}

TEST_F(ShownMainWindow, StartsWithEveryBoxEmptyAndOnlyTheResultReadOnly) {
    for (const TLabeledEdit* box : Boxes()) {
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
        EXPECT_EQ(box->isReadOnly(), box == form.LabeledEdit2) << box->objectName().toStdString();
    }
}

struct Placed {
    const char* name;
    QRect geometry;
    const char* caption;
    QPoint labelAt;              // for the boxes
    const char* accessibleName;  // for the boxes
    int buttonFontPixels = 16;   // for the buttons
};

void PrintTo(const Placed& placed, std::ostream* out) { *out << placed.name; }

class ControlPlaces : public ShownMainWindow, public testing::WithParamInterface<Placed> {};

TEST_P(ControlPlaces, AreAsDesigned) {
    const Placed& expected = GetParam();
    const auto* control = form.findChild<QWidget*>(expected.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), expected.geometry);
    EXPECT_EQ(control->parentWidget(), &form.ClientArea());
    if (const auto* button = qobject_cast<const TButton*>(control)) {
        EXPECT_EQ(button->text(), QString::fromUtf8(expected.caption));
        EXPECT_EQ(button->font().pixelSize(), expected.buttonFontPixels);
        EXPECT_GE(button->width(), button->sizeHint().width());  // the caption fits
    } else {
        const QLabel& label = qobject_cast<const TLabeledEdit*>(control)->EditLabel();
        EXPECT_EQ(label.text(), QString::fromUtf8(expected.caption));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control))
                      ->text(QAccessible::Name),
                  QString::fromUtf8(expected.accessibleName));
        EXPECT_EQ(label.pos(), expected.labelAt);
        EXPECT_EQ(label.height(), 13);
        EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text()));
        EXPECT_TRUE(label.isVisible());
        EXPECT_EQ(control->font().pixelSize(), 11);
        EXPECT_EQ(label.font().pixelSize(), 11);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ControlPlaces,
    testing::Values(
        Placed{"Button1", {16, 64, 217, 49}, "Rekurzívna verzia", {}, {}},
        Placed{"Button2", {16, 128, 217, 49}, "Nerekurzívna verzia", {}, {}},
        // In the window's own font, within the area the other controls span.
        Placed{"Button3", {280, 22, 81, 25}, "&Porovnať…", {}, {}, 11},
        Placed{"LabeledEdit1", {40, 24, 81, 21}, "n (od 1 do 13)", {40, 8}, "n (od 1 do 13)"},
        Placed{"LabeledEdit2", {152, 24, 121, 21}, "n faktoriál ", {152, 8}, "n faktoriál"},
        // The same caption, and so a name of their own for a screen reader to tell them by.
        Placed{"LabeledEdit3", {240, 80, 121, 21}, "čas", {240, 64}, "čas – rekurzívna verzia"},
        Placed{
            "LabeledEdit4", {240, 144, 121, 21}, "čas", {240, 128}, "čas – nerekurzívna verzia"}),
    [](const auto& test) { return std::string(test.param.name); });

// "MS Sans Serif" is not here; the face standing in must show every Slovak letter.
TEST_F(ShownMainWindow, ShowsSlovakLettersInTheFaceStandingIn) {
    const QString slovak = QString::fromUtf8("áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ");
    for (const QWidget* control :
         {static_cast<QWidget*>(form.Button1), static_cast<QWidget*>(form.LabeledEdit1)}) {
        EXPECT_EQ(QFontInfo(control->font()).family(), "DejaVu Sans");
        const QFontMetrics metrics(control->font());
        for (const QChar letter : slovak) {
            EXPECT_TRUE(metrics.inFont(letter)) << QString(letter).toStdString();
        }
    }
}

}  // namespace
