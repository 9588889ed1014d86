#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QString>

namespace {

std::string TextOf(const QAbstractButton* button) {
    return button != nullptr ? button->text().toStdString() : "(no button)";
}

// Qt 6 takes these from its platform theme, which Debian's Slovak texts of Qt leave English.
TEST(StandardButtons, OfAMessageBoxAreSlovakWithAMnemonicEach) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Otázka"), QStringLiteral("Nahradiť?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll |
                        QMessageBox::NoToAll | QMessageBox::Cancel);
    EXPECT_EQ(TextOf(box.button(QMessageBox::Yes)), "&Áno");
    EXPECT_EQ(TextOf(box.button(QMessageBox::No)), "&Nie");
    EXPECT_EQ(TextOf(box.button(QMessageBox::Cancel)), "Zrušiť");
    QSet<QKeySequence> mnemonics;
    for (const QAbstractButton* button : box.buttons()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (mnemonic.isEmpty()) continue;
        EXPECT_FALSE(mnemonics.contains(mnemonic)) << TextOf(button) << " shares its mnemonic";
        mnemonics.insert(mnemonic);
    }
    EXPECT_EQ(mnemonics.size(), 4);
}

TEST(StandardButtons, OfQtsOwnFileDialogAreSlovak) {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(TextOf(buttons->button(QDialogButtonBox::Cancel)), "Zrušiť");
    EXPECT_EQ(TextOf(buttons->button(QDialogButtonBox::Save)), "&Uložiť");
}

TEST(StandardButtons, KeepOtherContextsAsTheyAre) {
    EXPECT_EQ(QCoreApplication::translate("SomethingElse", "Cancel").toStdString(), "Cancel");
}

}  // namespace
