/*
 * Builds and runs the in-program help window. BuildControls makes a resizable window holding a
 * text browser and two buttons, FormLoad centres it and fills the browser with HelpDocument's
 * page, and Show or OpenOr bring it forward at a section. Clicked links come back through
 * TxtAide_AnchorClicked, which passes web addresses to OpenUrl and scrolls to anchors of the page
 * through GoTo. Escape, the caption bar's close button and "Fermer" all end in CmdFerme_Click and
 * so in Unload.
 */
#include "startup/FrmAide.h"

#include "common/ProgramState.h"
#include "common/qt/FormDialog.h"
#include "common/qt/Twips.h"
#include "common/qt/UrlOpener.h"
#include "startup/HelpDocument.h"
#include "startup/Placement.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kWindowWidth = 760;
constexpr int kWindowHeight = 640;

} // namespace

// Load runs before Widget and ui_ are used. A minimized window is restored, any other is shown,
// and then it is raised and activated, so a call while the help is open brings it to the front at
// the new section.
void FrmAide::Show(const QString& section) {
    Load();
    QWidget* window = Widget();
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
    GoTo(section);
}

void FrmAide::GoTo(const QString& section) {
    // The top is the page's very start, above its title's margin.
    if (section == kHelpTop)
        ui_->TxtAide->verticalScrollBar()->setValue(0);
    else
        ui_->TxtAide->scrollToAnchor(section);
}

// An empty address means no setting gave a page, so the built-in help answers. Otherwise the
// encoded address is parsed in strict mode and opened for the window of `asking`.
void FrmAide::OpenOr(const std::string& address, const QString& section, QWidget* asking) {
    if (address.empty())
        Show(section);
    else
        OpenUrl(QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode), asking);
}

QWidget* FrmAide::BuildControls() {
    auto* window =
        new FormDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                    Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QString::fromStdString(State().TitreJeu) + QStringLiteral(" - Aide"));
    window->setObjectName(QStringLiteral("FrmAide"));
    window->onEscape = [this] { CmdFerme_Click(); };
    window->onClose = [this] { CmdFerme_Click(); };

    auto ui = std::make_unique<Controls>();
    ui->TxtAide = new QTextBrowser;
    // Links are followed here: a section of the page, or a web address for the browser.
    ui->TxtAide->setOpenLinks(false);
    ui->TxtAide->setOpenExternalLinks(false);
    ui->CmdSommaire = new QPushButton(QStringLiteral("Sommaire"));
    // In a dialog a focused auto-default button would take Enter; with this off, Enter in the page
    // presses neither button.
    ui->CmdSommaire->setAutoDefault(false);
    ui->CmdFerme = new QPushButton(QStringLiteral("Fermer"));
    ui->CmdFerme->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ui->CmdSommaire);
    buttons->addStretch(1);
    buttons->addWidget(ui->CmdFerme);
    auto* all = new QVBoxLayout(window);
    all->addWidget(ui->TxtAide, 1);
    all->addLayout(buttons);
    window->resize(kWindowWidth, kWindowHeight);

    QObject::connect(ui->TxtAide, &QTextBrowser::anchorClicked, window,
                     [this](const QUrl& link) { TxtAide_AnchorClicked(link); });
    QObject::connect(ui->CmdSommaire, &QPushButton::clicked, window, [this] { GoTo(kHelpTop); });
    QObject::connect(ui->CmdFerme, &QPushButton::clicked, window, [this] { CmdFerme_Click(); });
    ui_ = std::move(ui);
    return window;
}

void FrmAide::FormLoad() {
    QWidget* window = Widget();
    PlaceCentred(window);
    ui_->TxtAide->setHtml(HelpDocument());
    ui_->TxtAide->setFocus();
}

// Only a link with no path and a fragment, such as "#regles", is a section of this page and
// scrolls there with fragment "regles"; any other link that is not a web address does nothing.
void FrmAide::TxtAide_AnchorClicked(const QUrl& link) {
    if (IsWebAddress(link)) {
        OpenUrl(link, Widget());
        return;
    }
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) GoTo(link.fragment());
}

void FrmAide::CmdFerme_Click() {
    Unload();
}
