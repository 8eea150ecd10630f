#pragma once

#include "common/qt/ModalLoop.h"
#include "savedgames/SavedGameWindows.h"
#include "settings/SettingsStore.h"
#include "startup/StartupFixture.h"
#include "support/qt/FileBytes.h"

#include <QDialog>
#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

// The saved-game boxes over a board window, with a store of their own; each test acts while a
// box is open, through the modal runner.
class SavedGamesTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        board.setGeometry(100, 50, 1040, 763);
        board.show();
        SetModalRunner([this](QDialog& dialog) {
            ++runs;
            open = &dialog;
            if (whileOpen) whileOpen();
        });
    }
    void TearDown() override {
        SetModalRunner({});
        SavedGameWindows& w = SavedGames();
        for (FormWindow* box : std::initializer_list<FormWindow*>{
                 &w.FrmBoiteModEnreg, &w.FrmBoiteModOuv, &w.FrmBoiteModSup})
            box->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StartupTest::TearDown();
    }

    // A saved game as saving leaves it: its index entry and its own section.
    static void Save(const std::string& name) {
        Settings().SaveSetting("Parties", name, name);
        Settings().SaveSetting("Parties\\" + name, "02Nom joueur", "Léa");
    }
    // Replaces the store with a file of the given text, as if edited by hand.
    void WriteStore(const QByteArray& text) {
        const QString file = dir.filePath("QXvane.ini");
        WriteBytes(file, text);
        UseSettingsFile(file);
    }
    // An index of `count` games named Partie0001, Partie0002, …, each with its section.
    void WriteManyGames(int count) {
        QByteArray index = "[Parties]\n", sections;
        for (int i = 1; i <= count; ++i) {
            const QByteArray name =
                QByteArray("Partie") + QByteArray::number(i).rightJustified(4, '0');
            index += name + "=" + name + "\n";
            sections += "[Parties%5C" + name + "]\n02Nom%20joueur=L\n";
        }
        WriteStore(index + sections);
    }

    static std::vector<std::string> Rows(const QListWidget* list) {
        std::vector<std::string> rows;
        for (int i = 0; i < list->count(); ++i)
            rows.push_back(list->item(i)->text().toStdString());
        return rows;
    }
    static void Choose(QListWidget* list, const std::string& name) {
        const auto found = list->findItems(QString::fromStdString(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        list->setCurrentItem(found.front());
    }
    static void DoubleClick(QListWidget* list, const std::string& name) {
        const auto found = list->findItems(QString::fromStdString(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        QWidget* viewport = list->viewport();
        const QPoint at = list->visualItemRect(found.front()).center();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    }

    QWidget board;
    std::function<void()> whileOpen;
    QDialog* open = nullptr;
    int runs = 0;
};
