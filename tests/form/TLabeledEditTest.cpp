#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

#include "form/TLabeledEdit.h"

namespace {

class LabeledEditTest : public testing::Test {
protected:
    LabeledEditTest() {
        area.resize(300, 200);
        box->setGeometry(40, 24, 81, 21);
        box->SetEditLabelCaption(QString::fromUtf8("n (od 1 do 13)"));
        area.show();
    }

    void ExpectLabelAbove(int spacing) const {
        const QLabel& label = box->EditLabel();
        EXPECT_EQ(label.x(), box->x());
        EXPECT_EQ(label.y() + label.height() + spacing, box->y());
        EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text()));
        EXPECT_GE(label.height(), label.fontMetrics().height());
    }

    QWidget area;
    TLabeledEdit* box = new TLabeledEdit(&area);
};

TEST_F(LabeledEditTest, WritingTheSameTextChangesNothing) {
    QSignalSpy changes(box, &QLineEdit::textChanged);
    box->UpdateUtf8Text("5040");
    EXPECT_EQ(changes.count(), 1);
    box->UpdateUtf8Text("5040");
    EXPECT_EQ(changes.count(), 1);
    box->UpdateUtf8Text("504");
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(box->text(), "504");
    EXPECT_EQ(box->Utf8Text(), "504");
}

TEST_F(LabeledEditTest, ItsTextFollowsTheUsersTyping) {
    // QTest::keyClicks types Latin-1 only; a keyboard layout sends the letter č like this.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUtf8("č"), Qt::NoModifier);
    QTest::keyClicks(box, "as 7");
    EXPECT_EQ(box->Utf8Text(), "čas 7");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->Utf8Text(), "čas ");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->Utf8Text(), "");
}

// Ten pastes of a long text once kept megabytes of undo history.
TEST_F(LabeledEditTest, KeepsUndoForATextANumberMightBeAndDropsItForALongerOne) {
    struct TLabeledEditCase {
        qsizetype pastedLength;
        bool undoKept;
    };
    // Pasted before a "7", so that the text is one character longer than the paste.
    constexpr qsizetype kLongest = TLabeledEdit::kLongestTextWithUndo;
    for (const auto [pastedLength, undoKept] :
         {TLabeledEditCase{4, true}, TLabeledEditCase{kLongest - 2, true},
          TLabeledEditCase{kLongest - 1, false}, TLabeledEditCase{100'000, false}}) {
        SCOPED_TRACE(pastedLength);
        box->setText("7");
        box->setCursorPosition(0);
        QGuiApplication::clipboard()->setText(QString(pastedLength, u'3'));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();

        // The box keeps what fits of a paste that is too long.
        const qsizetype kept = std::min(pastedLength, qsizetype{box->maxLength() - 1});
        EXPECT_EQ(box->text(), QString(kept, u'3') + "7");
        EXPECT_EQ(box->cursorPosition(), kept);
        EXPECT_EQ(box->isUndoAvailable(), undoKept);
        box->undo();
        EXPECT_EQ(box->text() == "7", undoKept);
    }
}

TEST_F(LabeledEditTest, KeepsItsDescriptionThroughTheProgramsWritesAndLosesItToTheUsersEdit) {
    const QString description =
        QStringLiteral("42") + QChar(0x00A0) + QStringLiteral("449,123 ms, t. j. 7,00 ns");
    box->SetDescription("42\u00A0449,123 ms, t. j. 7,00 ns");
    box->UpdateUtf8Text("42449");
    box->UpdateUtf8Text("42449");
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(box->toolTip(), description);
    EXPECT_EQ(box->accessibleDescription(), description);
    EXPECT_EQ(accessible->text(QAccessible::Description), description);

    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->Utf8Text(), "4244");
    EXPECT_EQ(box->toolTip(), "");
    EXPECT_EQ(box->accessibleDescription(), "");
    EXPECT_EQ(accessible->text(QAccessible::Description), "");
}

TEST_F(LabeledEditTest, ItsLabelIsItsBuddyAndAccessibleName) {
    EXPECT_EQ(box->EditLabel().buddy(), box);
    EXPECT_EQ(box->accessibleName(), QString::fromUtf8("n (od 1 do 13)"));
    // A screen reader says the name; the space that keeps a caption off its neighbour is no
    // part of it.
    box->SetEditLabelCaption(QString::fromUtf8("n faktoriál "));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
              QString::fromUtf8("n faktoriál"));
}

TEST_F(LabeledEditTest, KeepsANameOfItsOwnUnderAnyCaption) {
    box->SetAccessibleName(QString::fromUtf8("čas – rekurzívna verzia"));
    box->SetEditLabelCaption(QString::fromUtf8("čas"));
    EXPECT_EQ(box->EditLabel().text(), QString::fromUtf8("čas"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
              QString::fromUtf8("čas – rekurzívna verzia"));
}

TEST_F(LabeledEditTest, ItsLabelStandsAboveItAtTheLabelSpacing) {
    ExpectLabelAbove(3);
    box->SetLabelSpacing(7);
    ExpectLabelAbove(7);
}

TEST_F(LabeledEditTest, ItsLabelFollowsItsPlaceAndFont) {
    box->move(100, 120);
    ExpectLabelAbove(3);
    QFont larger = area.font();
    larger.setPixelSize(30);
    area.setFont(larger);
    ASSERT_EQ(box->EditLabel().font().pixelSize(), 30);
    ExpectLabelAbove(3);
}

TEST_F(LabeledEditTest, TakesItsLabelAlongWhenDeleted) {
    const QPointer<QLabel> label = &box->EditLabel();
    delete box;
    EXPECT_TRUE(label.isNull());
}

}  // namespace
