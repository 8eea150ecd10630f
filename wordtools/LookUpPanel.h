#pragma once

#include "common/Scheduler.h"
#include "lexicon/Definition.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;
class TypedWordBox;

// The controls of the two look-up tabs.
struct LookUpPanelControls {
    // The definition tab ("Recherche").
    QWidget* PicRecherche;
    QLineEdit* T1;
    QLabel* LblN;
    QPushButton* CmdChercheDef;
    QLabel* LblResult;
    QLabel* LblNumLigne;
    QPushButton* CmdVerifInternet;
    // The web tab ("Internet").
    QWidget* PicInternet;
    QLineEdit* TxtMot;
    QPushButton* CmdCherche1;
    QPushButton* CmdCherche2;
};

// The look-up tabs of the board window's side panel. The definition tab looks a typed word up in
// the program's own definitions and, when the word is missing, offers to check it on the
// word-validity site; the web tab opens a typed word on that site or in the online
// encyclopaedia, 200 ms after the press (a second press within them replaces the first). The
// word boxes show plain letters, as the word list writes them, and the definition look-up takes
// them; the web gets the word as the player typed it, accents and ligatures kept ("Noël" shows
// NOEL and opens noël). The program itself never goes on the network: the desktop opens the
// address.
//
// Both pages are built hidden inside the side panel, which places and shows them. The panel is a
// child of the side panel and goes with it, its pending address too.
class LookUpPanel : public QObject, public DefinitionLabels {
public:
    // `lblDef` writes the board window's own definition label. The two site addresses are read
    // from the settings now.
    LookUpPanel(QWidget* sidePanel, std::function<void(const std::string&)> lblDef);
    ~LookUpPanel() override;

    const LookUpPanelControls& Ui() const { return ui_; }

    // What the side panel does when it opens the definition tab, and the web tab.
    void DefinitionTabOpened();
    void WebTabOpened();

    void T1_Change();
    void CmdChercheDef_Click();
    void CmdVerifInternet_Click();
    void TxtMot_Change();
    void CmdCherche1_Click();
    void CmdCherche2_Click();
    void TimInternet_Timer();

    // What the definition look-up writes; the board window may also show here what a look-up of
    // its own wrote for this panel.
    void LblDef(const std::string& caption) override;
    void LblResult(const std::string& caption) override;
    void LblNumLigne(const std::string& caption) override;
    void ShowCmdVerifInternet() override;
    // Whether the definition tab is the page the side panel shows.
    bool LookUpPanelVisible() const override;

private:
    void BuildDefinitionPage(QWidget* sidePanel);
    void BuildWebPage(QWidget* sidePanel);
    void OpenLater(const std::string& base, const QString& word);
    // Empties the result and the line number it came from.
    void ClearResult();

    LookUpPanelControls ui_{};
    // The words of T1 and TxtMot as the player typed them, for the web.
    TypedWordBox* t1Typed_ = nullptr;
    TypedWordBox* txtMotTyped_ = nullptr;
    std::function<void(const std::string&)> lblDef_;
    // The base addresses of the word-validity site and of the online encyclopaedia.
    std::string adresse1_;
    std::string adresse2_;
    // The address TimInternet opens when it fires; invalid when none is left to open.
    QUrl adresseWeb_;
    std::unique_ptr<Timer> timInternet_;
};
