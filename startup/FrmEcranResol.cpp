/*
 * Checks the screen's size at startup and, when it is too small, warns the player. FormLoad notes
 * a short screen in the program state, shows the logo and starts TimReso. The timer's handler
 * measures the screen: with enough pixels of its own it loads FrmPartie and unloads itself without
 * ever showing; otherwise it sets EcranTropPetit, writes the measure, sizes and places the window
 * and shows it. "Continuer" loads FrmPartie anyway, while "Quitter", Escape, the close button and
 * Foc all end the program.
 */
#include "startup/FrmEcranResol.h"

#include "common/EndProgram.h"
#include "common/ProgramState.h"
#include "common/Scheduler.h"
#include "common/qt/FormDialog.h"
#include "common/qt/OffAreaButton.h"
#include "common/qt/ScreenSize.h"
#include "startup/Placement.h"
#include "startup/StartupPictures.h"
#include "startup/StartupWindows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The advice shown in Txt1, one entry per line; each empty entry gives a blank line once
// BuildControls joins them with newlines.
const char* const FrmEcranResol::kTxt1[7] = {
    "Il y a un réglage qui peut permettre un meilleur affichage du jeu sur l'écran de votre "
    "ordinateur. Il faut voir:",
    "",
    "Dans les paramètres du bureau, rubrique \"Écrans\" (ou \"Affichage\"):",
    "\"Résolution\": sélectionnez une résolution d'au moins 1024x768 pixels.",
    "\"Échelle\": le jeu s'adapte à toutes les échelles; \"100 %\" lui laisse le plus de place.",
    "",
    "Pour une tablette: l'option \"Orientation\" sur \"Paysage\".",
};

namespace {

// The warning's size when the screen has room; TimReso_Timer shrinks it on a smaller available
// area.
constexpr QSize kDesignSize(720, 480);

QLabel* WrappedLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// "1280 × 720", held together on one line.
QString Measure(QSize size) {
    return QStringLiteral("%1\u00a0×\u00a0%2").arg(size.width()).arg(size.height());
}

// With a screen of 800 × 600 of its own this gives "Votre écran affiche 800 × 600 pixels ; le
// plateau de jeu en demande au moins 1024 × 768.", each measure kept on one line.
QString MeasureText(QSize own) {
    return QStringLiteral(
               "Votre écran affiche %1 pixels ; le plateau de jeu en demande au moins %2.")
        .arg(Measure(own), Measure(FrmEcranResol::kSmallestScreen));
}

} // namespace

QWidget* FrmEcranResol::BuildControls() {
    auto* window = new FormDialog;
    // Closing the warning in any other way quits, as "Quitter" does: nothing else would be left.
    window->onEscape = [this] { CmdQuitter_Click(); };
    window->onClose = [this] { CmdQuitter_Click(); };

    auto ui = std::make_unique<Controls>();
    // Clicking Foc ends the program through Foc_Click, as "Quitter" does.
    ui->Foc = AddOffAreaButton(window, QStringLiteral("Foc"));
    ui->LblAttention = WrappedLabel(QStringLiteral("Attention !"));
    ui->LblAttention->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    QFont big = ui->LblAttention->font();
    big.setPointSize(16);
    ui->LblAttention->setFont(big);
    ui->Txt1 = new QPlainTextEdit;
    ui->Txt1->setReadOnly(true);
    QString advice;
    for (const char* line : kTxt1)
        advice += QString::fromUtf8(line) + '\n';
    // Every advice line ends with a newline and one more follows, so the text ends with a blank
    // line.
    ui->Txt1->setPlainText(advice + '\n');
    ui->LblTitre = WrappedLabel(QStringLiteral("Tavelune"));
    ui->LblTitre->setFont(big);
    ui->LblTitre->setAlignment(Qt::AlignCenter);
    ui->LblVer = WrappedLabel(QString());
    ui->LblVer->setAlignment(Qt::AlignCenter);
    ui->Image1 = new QLabel;
    ui->Image1->setFixedSize(200, 60);
    ui->CmdContinuer =
        new QPushButton(QStringLiteral("Continuer et ignorer le problème d'affichage"));
    ui->CmdQuitter = new QPushButton(QStringLiteral("Quitter"));
    // TimReso is only created here; FormLoad starts it and its handler does the screen check.
    ui->TimReso = AddTimer(window, [this] { TimReso_Timer(); });

    auto* left = new QVBoxLayout;
    left->addWidget(ui->LblAttention);
    left->addWidget(
        WrappedLabel(QStringLiteral("Le programme a détecté un problème d'affichage.")));
    ui->LblMesure = WrappedLabel(QString());
    left->addWidget(ui->LblMesure);
    left->addWidget(ui->Txt1, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(ui->LblTitre);
    right->addWidget(ui->LblVer);
    right->addWidget(ui->Image1, 0, Qt::AlignHCenter);
    right->addStretch(1);
    right->addWidget(ui->CmdContinuer);
    right->addWidget(ui->CmdQuitter);
    auto* columns = new QHBoxLayout(window);
    // The advice column takes three parts of the width and the title and buttons column one.
    columns->addLayout(left, 3);
    columns->addLayout(right, 1);
    window->setFixedSize(kDesignSize);

    QObject::connect(ui->Foc, &QPushButton::clicked, window, [this] { Foc_Click(); });
    QObject::connect(ui->CmdContinuer, &QPushButton::clicked, window,
                     [this] { CmdContinuer_Click(); });
    QObject::connect(ui->CmdQuitter, &QPushButton::clicked, window, [this] { CmdQuitter_Click(); });
    ui_ = std::move(ui);
    return window;
}

void FrmEcranResol::FormLoad() {
    // Where the board window stands: measured in the program's pixels, as the window is.
    if (ScreenPixels().height() < 801) State().EcranReduit = 1;
    ShowPicture(ui_->Image1, LogoPicture);
    // The check runs from the timer, 100 ms later, rather than inside FormLoad itself.
    ui_->TimReso->Start(100);
}

void FrmEcranResol::TimReso_Timer() {
    const ScreenMeasure screen = MeasureScreen();
    // When the screen passes, FrmPartie is loaded before this window unloads, and the warning is
    // never shown.
    if (HasOwnPixels(screen, kSmallestScreen)) {
        Windows().FrmPartie.Load();
        Unload();
        return;
    }
    ProgramState& s = State();
    // FrmPartie's Leave and Form_QueryClose read this mark and refuse to go on to the board while
    // it is 1.
    s.EcranTropPetit = 1;
    ui_->LblMesure->setText(MeasureText(OwnPixels(screen)));
    // Example: with 800 × 450 available and a frame of 16 × 39, the bound is 784 × 411, so the
    // window becomes 720 × 411 unless its minimum size hint is larger in either direction.
    QWidget* window = Widget();
    // On a screen with less room, frame included, the advice's box gives up the difference, so
    // that the buttons stay on the screen.
    window->setFixedSize(kDesignSize.boundedTo(screen.available.size() - WindowFrame(screen))
                             .expandedTo(window->minimumSizeHint()));
    // Kept on the screen, caption bar included: this window is for small screens.
    PlaceAcrossCentre(window,
                      UpperThirdTopTwips(ScreenHeightTwips(), WindowHeightTwips(window), 500));
    window->setWindowTitle(QString::fromStdString(s.TitreJeu));
    ui_->LblVer->setText(QString::fromStdString("Version " + s.NumVersion));
    window->show();
}

void FrmEcranResol::CmdContinuer_Click() {
    // Continuing leaves EcranTropPetit at 1, so FrmPartie still refuses to start a game from this
    // screen; it only lets the player reach the dialog.
    Windows().FrmPartie.Load();
    Unload();
}

void FrmEcranResol::CmdQuitter_Click() {
    // Quitting from the warning ends the whole program, as nothing else is open yet.
    EndProgram();
}

void FrmEcranResol::Foc_Click() {
    EndProgram();
}
