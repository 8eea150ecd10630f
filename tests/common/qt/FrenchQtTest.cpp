/*
 * Checks that InstallFrenchQt makes the standard box buttons, the platform theme's Cancel, a text
 * box's context menu and the default locale's decimal separator French, and skips the test when
 * the translation cannot be loaded.
 */
#include "common/qt/FrenchQt.h"

#include "common/qt/QtMessageService.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(FrenchQt, BoxesMenusAndNumbersSpeakFrench) {
    if (!InstallFrenchQt())
        GTEST_SKIP() << "Qt's French translation qtbase_fr.qm (Debian package "
                        "qt6-translations-l10n) is not installed";
    QMessageBox box;
    QtMessageService::Configure(box, "Appliquer ?", 4, "Tavelune");
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Oui");
    EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Non");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");

    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    // The shortcut after a tab and the & mnemonic markers are stripped so that the plain item
    // label can be compared.
    for (const QAction* action : menu->actions())
        items << action->text().section('\t', 0, 0).remove('&');
    EXPECT_TRUE(items.contains("Copier")) << items.join(", ").toStdString();

    EXPECT_EQ(QLocale().toString(2.5, 'f', 1), "2,5");
}

} // namespace
