// The board window's side panel (history, definition and web look-ups, word lists, the game's
// pages), its letters-left switch and its window buttons.
#include "board/FrmPlato.h"
#include "board/LinkBadges.h"
#include "board/PlatoWidgets.h"
#include "common/Failure.h"
#include "common/ProgramState.h"
#include "common/qt/HiddenSettings.h"
#include "common/qt/PlainText.h"
#include "common/qt/SharpPicture.h"
#include "results/FrmBest.h"
#include "results/ResultsWindows.h"
#include "settings/SettingsStore.h"
#include "startup/FrmAbout.h"
#include "startup/HelpDocument.h"
#include "startup/OptionsCodec.h"
#include "startup/StartupWindows.h"
#include "wordtools/FrmListMots.h"
#include "wordtools/LookUpPanel.h"
#include "wordtools/WordToolWindows.h"

#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <iterator>

namespace {

// A side-panel tab: its caption and tooltip, both in UTF-8.
struct Tab {
    const char* caption;
    const char* toolTip;
};
// The tabs are listed in tab order. The tab at position k reaches CmdPlus_Click as k + 1 and
// matches the page at position k in ui.PicPlus.
constexpr Tab kTabs[] = {{"Historique", "Historique de la partie"},
                         {"Recherche", "Chercher définition d'un mot"},
                         {"Internet", "Chercher définition d'un mot sur internet"},
                         {"Outils", "Outils divers"},
                         {"Réseaux", "Réseaux sociaux"}};

// An empty page covering the column's page area, created hidden.
QWidget* Page(QWidget* window, const PlatoLayout& layout) {
    auto* page = new QWidget(window);
    page->setGeometry(layout.column, layout.page, PlatoLayout::kColumnWidth, layout.pageHeight);
    page->hide();
    return page;
}

// A centred, wrapping caption across the page's full width, starting at y.
QLabel* Caption(QWidget* page, int y, int h, const QString& text, bool bold = false) {
    QLabel* label = Label(page, 0, y, page->width(), h, 10, bold, Qt::AlignCenter);
    label->setWordWrap(true);
    label->setText(text);
    return label;
}

} // namespace

void FrmPlato::BuildSidePanel(QWidget* window, FrmPlatoControls& ui) {
    const PlatoLayout& L = *layout_;
    const int x = L.column;
    const int width = PlatoLayout::kColumnWidth;
    // 325 / 5 gives five 65-pixel tabs that fill the column exactly.
    const int tabWidth = width / 5;
    for (int k = 0; k < 5; ++k) {
        QPushButton* tab = Button(window, x + k * tabWidth, L.tabs, tabWidth, L.tabHeight);
        tab->setText(QString::fromUtf8(kTabs[k].caption));
        tab->setToolTip(QString::fromUtf8(kTabs[k].toolTip));
        QFont font = tab->font();
        font.setPointSize(8);
        tab->setFont(font);
        // Tabs pass 1 to 5, the numbers CmdPlus_Click and the game work with.
        QObject::connect(tab, &QPushButton::clicked, window, [this, k] { CmdPlus_Click(k + 1); });
        ui.CmdPlus[k] = tab;
    }

    QWidget* history = Page(window, L);
    ui.TxtHisto = new QPlainTextEdit(history);
    ui.TxtHisto->setGeometry(0, 0, width, L.pageHeight);
    ui.TxtHisto->setReadOnly(true);
    ui.TxtHisto->setFocusPolicy(Qt::NoFocus);
    ui.TxtHisto->setLineWrapMode(QPlainTextEdit::NoWrap);
    ui.TxtHisto->setFont(FixedFont(8));

    // The look-up panel builds its own two pages. Its callback hands the chosen caption to the
    // game's definition display, then redraws.
    ui.LookUp = new LookUpPanel(window, [this](const std::string& caption) {
        game_.ShowDefinition(caption);
        Render();
    });
    QWidget* definition = ui.LookUp->Ui().PicRecherche;
    QWidget* web = ui.LookUp->Ui().PicInternet;
    // The panel's two pages are moved into the same column area as the other pages, with 2-pixel
    // margins and spacing.
    for (QWidget* page : {definition, web}) {
        page->setGeometry(x, L.page, width, L.pageHeight);
        page->layout()->setContentsMargins(2, 2, 2, 2);
        page->layout()->setSpacing(2);
    }

    QWidget* lists = Page(window, L);
    Caption(lists, 8, 70,
            QStringLiteral("Les mots courts qui contiennent une lettre difficile à placer, et "
                           "les mots de deux et de trois lettres avec leur définition."));
    // The button is centred, since (325 - 160) / 2 is 82, and its bottom sits 10 pixels above the
    // page's bottom.
    ui.CmdListes = Button(lists, 82, L.pageHeight - 44, 160, 34);
    ui.CmdListes->setText(QStringLiteral("  Afficher"));
    ui.CmdListes->setToolTip(QStringLiteral("Les listes de mots"));
    QObject::connect(ui.CmdListes, &QPushButton::clicked, window, [this] { CmdListes_Click(); });

    QWidget* links = Page(window, L);
    // The game's page and video on the networks show only when a setting gives their address,
    // the old page never (its network is gone); the site's badge always does, and opens the
    // help's page about the game while the game has no site.
    const bool shown[] = {!SocialPageAddress(Settings()).empty(), !VideoAddress(Settings()).empty(),
                          false, true};
    const char* const names[] = {"facebook", "youtube", "google+", "Site internet du jeu"};
    if (shown[0] || shown[1]) {
        Caption(links, 2, 20, QStringLiteral("Rejoignez-nous sur"), true);
        Caption(links, 20, 20, QStringLiteral("les réseaux sociaux"), true);
    } else {
        FitWrappedText(Caption(links, 2, 42,
                               QStringLiteral("Le jeu n'a pas de page sur les réseaux sociaux : "
                                              "ses pages sont dans son aide (bouton « ? »).")),
                       10, 8);
    }
    constexpr int kBadge = 44;
    // The count is 1 to 3, because the site badge always shows and the old page never does.
    const int count = static_cast<int>(std::count(std::begin(shown), std::end(shown), true));
    // The gaps around the shown badges are equal. With the site alone, (325 - 44) / 2 = 140, which
    // centres it; with three badges, (325 - 132) / 4 = 48.
    const int step = (width - count * kBadge) / (count + 1);
    int left = step;
    for (int i = 0; i < 4; ++i) {
        auto* badge = new QToolButton(links);
        // The icon is 4 pixels smaller than its button, leaving a 2-pixel border round it.
        badge->setIcon(SharpIcon([i](qreal ratio) { return LinkBadge(i + 1, kBadge - 4, ratio); }));
        badge->setIconSize(QSize(kBadge - 4, kBadge - 4));
        badge->setAutoRaise(true);
        badge->setFocusPolicy(Qt::NoFocus);
        badge->setCursor(Qt::PointingHandCursor);
        QObject::connect(badge, &QToolButton::clicked, window, [this, i] { ImgRS_Click(i + 1); });
        ui.ImgRS[i] = badge;
        // Hidden badges are still made and stored, so ui.ImgRS always holds four entries and the
        // index 3 used below exists. Hidden badges take no place in the row.
        if (!shown[i]) {
            badge->hide();
            continue;
        }
        badge->setGeometry(left, 48, kBadge, kBadge);
        // Each name spans half a gap on each side of its badge, so neighbouring names meet without
        // overlapping.
        QLabel* name =
            Label(links, left - step / 2, 96, kBadge + step, 34, 8, false, Qt::AlignCenter);
        name->setWordWrap(true);
        name->setText(QString::fromUtf8(names[i]));
        left += kBadge + step;
    }
    ui.ImgRS[3]->setToolTip(QStringLiteral("Site internet du jeu"));

    // The pages are in the same order as kTabs, so page k belongs to tab k + 1.
    ui.PicPlus = {history, definition, web, lists, links};
}

void FrmPlato::PassOnLookUpNotes() {
    // What the game's own look-ups wrote for the look-up panel goes there once.
    LookUpPanel& lookUp = *ui_->LookUp;
    const Game::LookUpNotes notes = game_.TakeLookUpNotes();
    // An empty text or a false flag leaves the panel's current content untouched.
    if (!notes.lineNumber.empty()) lookUp.LblNumLigne(notes.lineNumber);
    if (!notes.result.empty()) lookUp.LblResult(notes.result);
    if (notes.webCheck) lookUp.ShowCmdVerifInternet();
}

// Focus goes to Foc first. Then the game switches page and Render shows it, and only after that is
// the look-up panel told that its definition page (2) or web page (3) opened.
void FrmPlato::CmdPlus_Click(int index) {
    ui_->Foc->setFocus();
    game_.CmdPlus_Click(index);
    Render();
    if (index == 2) ui_->LookUp->DefinitionTabOpened();
    if (index == 3) ui_->LookUp->WebTabOpened();
}

void FrmPlato::ShowLettersLeft(bool shown) {
    ui_->Foc->setFocus();
    // The choice is kept as 1 or 0 in the program state, which ApplyLettersLeft reads back.
    State().LettresReste = shown ? 1 : 0;
    try {
        // A failed write is dropped: the choice still holds for this session through the state set
        // above.
        WriteLettresReste(Settings());
    } catch (const Failure&) {
    }
    ApplyLettersLeft();
    Render();
}

// Only one of the two buttons shows at a time, the one that switches to the other state. While the
// letters are hidden, the caption points the player to the show button.
void FrmPlato::ApplyLettersLeft() {
    const bool shown = State().LettresReste != 0;
    game_.ShowLettersLeft(shown);
    ui_->Cmd1Affiche->setVisible(!shown);
    ui_->Cmd1Cache->setVisible(shown);
    ui_->Lbl2->setText(
        shown ? QStringLiteral("Lettres en reste:")
              : QStringLiteral("Pour afficher les lettres en reste cliquez sur ->   "));
}

void FrmPlato::Cmd1Affiche_Click() {
    ShowLettersLeft(true);
}

void FrmPlato::Cmd1Cache_Click() {
    ShowLettersLeft(false);
}

void FrmPlato::CmdListes_Click() {
    // The button is disabled while the lists are open, so they cannot be opened a second time from
    // here.
    ui_->CmdListes->setEnabled(false);
    // The lists may close after the board window: its button is there again only when loaded.
    WordTools().FrmListMots.Show([this] {
        if (Loaded()) ui_->CmdListes->setEnabled(true);
    });
    ui_->Foc->setFocus();
}

// Every link and help button goes through here, with a help section passed alongside the address.
void FrmPlato::OpenAddress(const std::string& address, const QString& helpSection) {
    ui_->Foc->setFocus();
    Windows().FrmAide.OpenOr(address, helpSection, Widget());
}

void FrmPlato::CmdAide_Click() {
    OpenAddress(HelpAddress(Settings()), kHelpTop);
}

void FrmPlato::CmdChercheWeb_Click() {
    OpenAddress(SitePage(Settings(), "index_suite.html"), kHelpAbout);
}

// Indexes 1 and 2 open the social and video addresses from the settings; 3 and 4 both fall to the
// site.
void FrmPlato::ImgRS_Click(int index) {
    switch (index) {
    case 1:
        OpenAddress(SocialPageAddress(Settings()), kHelpAbout);
        break;
    case 2:
        OpenAddress(VideoAddress(Settings()), kHelpAbout);
        break;
    default:
        OpenAddress(SiteAddress(Settings()), kHelpAbout);
        break; // the old page is gone: the site
    }
}

void FrmPlato::CmdAbout_Click() {
    ui_->Foc->setFocus();
    FrmAbout& about = Windows().FrmAbout;
    about.Show(Widget());
    HoldWhileOpen(about, about.onClosed, aboutBox_);
}

void FrmPlato::CmdMeilleur_Click() {
    ui_->Foc->setFocus();
    Results().FrmBest.OpenForViewing(Widget());
    HoldWhileBestScoresOpen();
}

void FrmPlato::CmdGame_Click() {
    // The flag is set before the game is told and before the window unloads.
    NouvellePartieDemandee = true;
    game_.CmdGame_Click();
    // The word lists close along with the board only when the state records them as open (1), and
    // that record is then cleared.
    if (State().ListMotsOuvert == 1) {
        State().ListMotsOuvert = 0;
        WordTools().FrmListMots.Unload();
    }
    Unload();
}

void FrmPlato::CmdQuitte_Click() {
    ui_->Foc->setFocus();
    Unload();
}
