/*
 * Builds and runs the about window, a frameless dialog over the board. Show loads it once,
 * remembering the board, and brings it forward. FormLoad sizes and places the window, disables the
 * board and fills in the version and the site. FormUnload enables the board again and then calls
 * onClosed. The site button passes the address to the help window, and the two Fermer buttons and
 * Foc all unload the window.
 */
#include "startup/FrmAbout.h"

#include "common/ProgramState.h"
#include "common/qt/FormDialog.h"
#include "common/qt/OffAreaButton.h"
#include "common/qt/Twips.h"
#include "common/qt/WindowEnabled.h"
#include "startup/HelpDocument.h"
#include "startup/Placement.h"
#include "startup/StartupPictures.h"
#include "startup/StartupWindows.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kFrameWidth = 7200;
constexpr int kFrameHeight = 4200;

} // namespace

void FrmAbout::Show(QWidget* board) {
    if (!Loaded()) {
        // BuildControls uses board_ as the dialog's parent, so it must be set before Load; a later
        // Show while the window is loaded keeps the first board.
        board_ = board;
        Load();
    }
    Widget()->show();
    Widget()->activateWindow();
}

QWidget* FrmAbout::BuildControls() {
    auto* window = new FormDialog(board_, Qt::Dialog | Qt::FramelessWindowHint);
    window->setWindowTitle(QString::fromStdString(State().TitreJeu));
    // Scoped by name: a message box shown over the window must keep its own look.
    window->setObjectName(QStringLiteral("FrmAbout"));
    window->setStyleSheet(QStringLiteral("#FrmAbout { background: #0b2233; }"
                                         "#FraLoad { background: #12324a; }"
                                         "#FraLoad > QLabel { color: #fff8e1; }"));
    // Escape does nothing, so only the close paths wired below and onClose unload the window.
    window->onEscape = [] {};
    window->onClose = [this] { Unload(); };

    auto ui = std::make_unique<Controls>();
    ui->Foc = AddOffAreaButton(window, QStringLiteral("Foc"));
    ui->FraLoad = new QFrame(window);
    ui->FraLoad->setObjectName(QStringLiteral("FraLoad"));
    // The frame sits 45 twips in from the top and left, and FormLoad makes the window 90 twips
    // larger than the frame: an even 45-twip margin on all four sides.
    SetGeometryTwips(ui->FraLoad, 45, 45, kFrameWidth, kFrameHeight);
    ui->ImgFond = new QLabel(ui->FraLoad);
    ui->ImgLogoGauche = new QLabel(ui->FraLoad);
    SetGeometryTwips(ui->ImgLogoGauche, 360, 360, 3000, 900);
    ui->LblVer = new QLabel(ui->FraLoad);
    ui->LblVer->setTextFormat(Qt::PlainText);
    QFont font = ui->LblVer->font();
    font.setBold(true);
    font.setPointSize(12);
    ui->LblVer->setFont(font);
    SetGeometryTwips(ui->LblVer, 360, 1500, 6480, 480);
    ui->TxtSite = new QLineEdit(ui->FraLoad);
    ui->TxtSite->setReadOnly(true);
    SetGeometryTwips(ui->TxtSite, 360, 2160, 4680, 360);
    ui->CmdSite = new QPushButton(QStringLiteral("Aller sur le site internet du jeu"), ui->FraLoad);
    SetGeometryTwips(ui->CmdSite, 360, 2700, 4680, 420);
    ui->CmdFerme = new QPushButton(QStringLiteral("Fermer"), ui->FraLoad);
    SetGeometryTwips(ui->CmdFerme, 5040, 3480, 1800, 420);
    ui->CmdFermeBis = new QPushButton(QStringLiteral("Fermer"), ui->FraLoad);
    SetGeometryTwips(ui->CmdFermeBis, 360, 3480, 1800, 420);
    ui->CmdFermeBis->hide();
    ui->ImgFond->lower();

    QObject::connect(ui->CmdSite, &QPushButton::clicked, window, [this] { CmdSite_Click(); });
    // All three buttons share one handler; CmdSite_Click also moves the focus to Foc.
    for (QPushButton* close : {ui->CmdFerme, ui->CmdFermeBis, ui->Foc})
        QObject::connect(close, &QPushButton::clicked, window, [this] { CmdFerme_Click(); });
    ui_ = std::move(ui);
    return window;
}

void FrmAbout::FormLoad() {
    const ProgramState& s = State();
    QWidget* window = Widget();
    window->resize(TwipsToPixels(kFrameWidth + 90), TwipsToPixels(kFrameHeight + 90));
    PlaceAcrossCentre(window,
                      UpperThirdTopTwips(ScreenHeightTwips(), WindowHeightTwips(window), 400));
    // The board stays disabled for as long as the dialog is loaded. FormUnload enables it again,
    // so every way of closing must pass through Unload.
    if (board_) SetWindowEnabled(board_, false);
    // The background takes the window's width, 90 twips more than the frame it sits in, and the
    // frame's height.
    ui_->ImgFond->resize(window->width(), ui_->FraLoad->height());
    ShowPicture(ui_->ImgFond, BackgroundPicture, Qt::IgnoreAspectRatio);
    ui_->LblVer->setText(QString::fromStdString("Version du programme: " + s.NumVersion));
    ui_->TxtSite->setText(QString::fromStdString(s.AdresseSite));
    // Without a site the button opens the help's page about the game: no address to show.
    ui_->TxtSite->setVisible(!s.AdresseSite.empty());
    ShowPicture(ui_->ImgLogoGauche, LogoPicture);
}

bool FrmAbout::FormUnload() {
    if (board_) SetWindowEnabled(board_, true);
    // Called after the board is enabled again, so the caller sees a usable board.
    if (onClosed) onClosed();
    return true;
}

void FrmAbout::CmdSite_Click() {
    // The focus leaves the button just clicked before the help opens.
    ui_->Foc->setFocus();
    // The site address and the help page kHelpAbout both go to OpenOr, with this window as the
    // parent.
    Windows().FrmAide.OpenOr(State().AdresseSite, kHelpAbout, Widget());
}

void FrmAbout::CmdFerme_Click() {
    Unload();
}
