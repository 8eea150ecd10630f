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

QLabel* WrappedLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

QWidget* FrmEcranResol::BuildControls() {
    auto* window = new FormDialog;
    // Closing the warning in any other way quits, as "Quitter" does: nothing else would be left.
    window->onEscape = [this] { CmdQuitter_Click(); };
    window->onClose = [this] { CmdQuitter_Click(); };

    auto ui = std::make_unique<Controls>();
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
    ui->TimReso = AddTimer(window, [this] { TimReso_Timer(); });

    auto* left = new QVBoxLayout;
    left->addWidget(ui->LblAttention);
    left->addWidget(
        WrappedLabel(QStringLiteral("Le programme a détecté un problème d'affichage.")));
    left->addWidget(WrappedLabel(QStringLiteral(
        "Le réglage de la taille du texte de votre écran est incompatible avec ce logiciel. Si "
        "vous ne modifiez pas ce réglage l'affichage du jeu risque d'être incorrect. Cliquez sur "
        "''Propriétés d'affichage'' ou:")));
    left->addWidget(ui->Txt1, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(ui->LblTitre);
    right->addWidget(ui->LblVer);
    right->addWidget(ui->Image1, 0, Qt::AlignHCenter);
    right->addStretch(1);
    right->addWidget(ui->CmdContinuer);
    right->addWidget(ui->CmdQuitter);
    auto* columns = new QHBoxLayout(window);
    columns->addLayout(left, 3);
    columns->addLayout(right, 1);
    window->setFixedSize(720, 480);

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
    ShowPicture(ui_->Image1, LogoPicture());
    ui_->TimReso->Start(100);
}

void FrmEcranResol::TimReso_Timer() {
    if (HasOwnPixels(MeasureScreen(), kSmallestScreen)) {
        Windows().FrmPartie.Load();
        Unload();
        return;
    }
    ProgramState& s = State();
    s.EcranTropPetit = 1;
    QWidget* window = Widget();
    // Kept on the screen, caption bar included: this window is for small screens.
    PlaceAcrossCentre(window,
                      UpperThirdTopTwips(ScreenHeightTwips(), WindowHeightTwips(window), 500));
    window->setWindowTitle(QString::fromStdString(s.TitreJeu));
    ui_->LblVer->setText(QString::fromStdString("Version " + s.NumVersion));
    window->show();
}

void FrmEcranResol::CmdContinuer_Click() {
    Windows().FrmPartie.Load();
    Unload();
}

void FrmEcranResol::CmdQuitter_Click() {
    EndProgram();
}

void FrmEcranResol::Foc_Click() {
    EndProgram();
}
