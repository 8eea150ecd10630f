/*
 * Builds and runs the new-game dialog: the player's name, the game type, the computer's level, who
 * starts, timing and display options, with buttons to play, open a saved game, restore the
 * defaults or quit. FormLoad fills the controls from the program state while ready_ is false and
 * the name field's signals are blocked, then a timer shows the window. Most choices stay in the
 * controls until FormUnload writes them to the state and loads the board; ChkEqui and ChkLetReste
 * write theirs at once. Play and Open both go through Leave, which records the choice and refuses
 * while EcranTropPetit is 1; the close button adds the name check.
 */
#include "startup/FrmPartie.h"

#include "common/EndProgram.h"
#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/Scheduler.h"
#include "common/qt/FormDialog.h"
#include "common/qt/OffAreaButton.h"
#include "common/qt/SharpPicture.h"
#include "common/qt/Twips.h"
#include "startup/FrmPlatoLoader.h"
#include "startup/Placement.h"
#include "startup/StartupPictures.h"
#include "startup/StartupWindows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

// The characters a player name may hold; TxtNom_Change removes any other. Some accented capitals
// are not listed, so an "É" typed in the name is removed.
const QString FrmPartie::kCaracteresPermis = QStringLiteral(
    " -aàäAbBcçCdDeéèêëEfFgGhHiïîIjJkKlLmMnNoöôOpPqQrRsStTuùüûUvVwWxXyYzZ0123456789");

namespace {

// Shown when Play, Open or closing meets a screen that FrmEcranResol marked as too small.
constexpr const char* kEcranTropPetit =
    "La taille de votre écran ne permet pas d'afficher le plateau de jeu.";
// Shown when Enter or closing finds a name of fewer than two characters.
constexpr const char* kNomManquant = "Vous devez donner un nom de joueur.      ";

// The list entry of a stored think time: its own entry, "02:00" for a time of 0 or less (which
// would end every timed move at once), none for any other time.
int ThinkTimeIndex(std::int32_t seconds) {
    if (seconds <= 0) seconds = 120;
    for (std::size_t i = 0; i < FrmPartie::kSecondes.size(); ++i)
        if (FrmPartie::kSecondes[i] == seconds) return static_cast<int>(i);
    // -1 makes setCurrentIndex leave the list with no selection, and FormUnload then keeps the
    // stored time.
    return -1;
}

// A stored choice outside the buttons selects the first one.
int ButtonIndex(int value, int count) {
    // Example with three buttons: 2 selects the third, while 3 or -1 select the first.
    return value >= 0 && value < count ? value : 0;
}

// A frame of options, its help picture (if any) at the top right.
QGroupBox* Frame(const QString& caption, QToolButton* info = nullptr) {
    auto* frame = new QGroupBox(caption);
    auto* layout = new QGridLayout(frame);
    // Column 0 takes the spare width, so the controls fill the frame and the help picture stays at
    // the right in column 1.
    layout->setColumnStretch(0, 1);
    if (info) layout->addWidget(info, 0, 1, Qt::AlignTop | Qt::AlignRight);
    return frame;
}

void AddToFrame(QGroupBox* frame, QWidget* control) {
    auto* layout = static_cast<QGridLayout*>(frame->layout());
    // Searches column 0 for its first empty row; the help picture sits in column 1, so the first
    // control still lands in row 0 beside it, the second in row 1, and so on.
    int row = 0;
    while (layout->itemAtPosition(row, 0))
        ++row;
    layout->addWidget(control, row, 0);
}

QToolButton* PictureButton(const QIcon& icon, QSize size, const QString& toolTip) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    // The picture never takes the focus, so clicking it leaves the focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(icon);
    button->setIconSize(size);
    button->setToolTip(toolTip);
    return button;
}

} // namespace

// Replaces only the first occurrence of `find`. A source made only of spaces, an empty one
// included, and an empty `find` come back unchanged. Example: ("a#b#", "#", "") gives "ab#".
QString FrmPartie::sChangeCaractere(const QString& source, const QString& find,
                                    const QString& replacement) {
    const bool onlySpaces =
        std::all_of(source.begin(), source.end(), [](QChar c) { return c == QLatin1Char(' '); });
    if (find.isEmpty() || onlySpaces) return source;
    const qsizetype at = source.indexOf(find);
    if (at < 0) return source;
    return QString(source).replace(at, find.size(), replacement);
}

QWidget* FrmPartie::BuildControls() {
    auto* window = new FormDialog;
    window->setWindowTitle(QStringLiteral("JEU DE CARRELIX"));
    // Escape does nothing in this dialog.
    window->onEscape = [] {};
    // The close button goes through the same checks as Enter before anything unloads.
    window->onClose = [this] { Form_QueryClose(); };

    auto ui = std::make_unique<Controls>();
    ui->CmdFoc = AddOffAreaButton(window, QStringLiteral("Foc"));
    ui->Lbl0 = new QLabel(QStringLiteral("Nom  du  joueur"));
    ui->Lbl0->setTextFormat(Qt::PlainText);
    ui->TxtNom = new QLineEdit;
    // A name holds at most 11 characters.
    ui->TxtNom->setMaxLength(11);
    ui->ImgLogo = new QLabel;
    ui->ImgLogo->setFixedSize(120, 36);
    ui->ImgAmi = PictureButton(SharpIcon(FriendPicture), QSize(34, 24),
                               QStringLiteral("Faire connaitre le jeu à un ami"));
    // Entry 4 gets no picture and stays null; ImgInfo_Click has no text for it either.
    for (int i : {0, 1, 2, 3, 5})
        ui->ImgInfo[i] = PictureButton(InfoIcon(), QSize(20, 20), QStringLiteral("Plus d'infos"));
    ui->ImgInfo[4] = nullptr;

    QGroupBox* type = Frame(QStringLiteral(" Type de partie"), ui->ImgInfo[0]);
    ui->TypPartie = new QButtonGroup(window);
    const char* types[] = {"Classique (contre l'ordi).", "Duplicate (contre l'ordi).",
                           "Mode entraînement."};
    for (int i = 0; i < 3; ++i) {
        ui->OptTypPartie[i] = new QRadioButton(QString::fromUtf8(types[i]));
        // The button's id is its index, which GameTypeOf later reads back through checkedId.
        ui->TypPartie->addButton(ui->OptTypPartie[i], i);
        AddToFrame(type, ui->OptTypPartie[i]);
    }
    ui->OptTypPartie[0]->setChecked(true);

    QGroupBox* force = Frame(QStringLiteral(" Force de l'ordinateur"));
    ui->Force = new QButtonGroup(window);
    // Ids 0 to 4 stand for Difficulte 1 to 5: FormUnload adds one to the checked id and FormLoad
    // subtracts it.
    const char* levels[] = {"Niveau 1, débutant.", "", "Niveau 2, moyen.", "", "Niveau 3, fort."};
    for (int i = 0; i < 5; ++i) {
        ui->OptForce[i] = new QRadioButton(QString::fromUtf8(levels[i]));
        ui->Force->addButton(ui->OptForce[i], i);
        AddToFrame(force, ui->OptForce[i]);
    }
    // Levels 2 and 4 come only from a stored option.
    for (int i : {1, 3}) {
        ui->OptForce[i]->hide();
        ui->OptForce[i]->setEnabled(false);
    }
    ui->OptForce[0]->setChecked(true);

    QGroupBox* commence = Frame(QStringLiteral(" Qui commence"), ui->ImgInfo[2]);
    ui->Commence = new QButtonGroup(window);
    const char* starts[] = {"Tirage aléatoire.", "Le joueur commence.", "L'ordinateur commence."};
    for (int i = 0; i < 3; ++i) {
        ui->OptCommence[i] = new QRadioButton(QString::fromUtf8(starts[i]));
        // The checked id is stored as PremierTour as it is, from 0 to 2.
        ui->Commence->addButton(ui->OptCommence[i], i);
        AddToFrame(commence, ui->OptCommence[i]);
    }

    QGroupBox* timing = Frame(QStringLiteral(" Chronométrage"));
    ui->ChkTemps = new QCheckBox(QStringLiteral("Minuter la partie."));
    ui->CmbTemps = new QComboBox;
    AddToFrame(timing, ui->ChkTemps);
    AddToFrame(timing, ui->CmbTemps);

    QGroupBox* messages = Frame(QStringLiteral(" Messages d'information"), ui->ImgInfo[1]);
    ui->ChkMess = new QCheckBox(QStringLiteral("Afficher les messages."));
    AddToFrame(messages, ui->ChkMess);
    QGroupBox* balance = Frame(QStringLiteral(" Voyelles/consonnes"), ui->ImgInfo[3]);
    ui->ChkEqui = new QCheckBox(QStringLiteral("Premier tirage équilibré."));
    AddToFrame(balance, ui->ChkEqui);
    QGroupBox* left = Frame(QStringLiteral(" Lettres qui sont en reste"), ui->ImgInfo[5]);
    ui->ChkLetReste = new QCheckBox(QStringLiteral("Afficher les lettres."));
    AddToFrame(left, ui->ChkLetReste);
    QGroupBox* other = Frame(QStringLiteral("Divers"));
    ui->ChrDuree = new QCheckBox(QStringLiteral("Afficher durée de la partie."));
    ui->ChkSons = new QCheckBox(QStringLiteral("Jouer les sons."));
    AddToFrame(other, ui->ChrDuree);
    AddToFrame(other, ui->ChkSons);

    ui->CmdQ = new QPushButton(QStringLiteral("    Jouer au carrelix"));
    ui->CmdQ->setToolTip(QStringLiteral("Lancer la partie"));
    // Pic2 is placed exactly over Pic1 and is shown only while the name is long enough, so one
    // picture at a time is seen on the button.
    ui->Pic1 = new QLabel(ui->CmdQ);
    ShowSharp(ui->Pic1, [](qreal ratio) { return PlayPicture(false, ratio); });
    ui->Pic2 = new QLabel(ui->CmdQ);
    ShowSharp(ui->Pic2, [](qreal ratio) { return PlayPicture(true, ratio); });
    // Room for the pictures at the button's left end.
    ui->CmdQ->setMinimumWidth(ui->CmdQ->sizeHint().width() + 24);
    for (QLabel* pic : {ui->Pic1, ui->Pic2}) {
        pic->setGeometry(6, 5, 16, 16);
        // The pictures let mouse clicks through to the button under them.
        pic->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    ui->Pic2->hide();
    ui->CmdOpen = new QPushButton(QStringLiteral("Ouvrir  une  partie"));
    ui->CmdOpen->setToolTip(QStringLiteral("Ouvrir une partie enregistrée"));
    ui->CmdDefaut = new QPushButton(QStringLiteral("Options par défaut"));
    ui->CmdDefaut->setToolTip(QStringLiteral("Appliquer les options par défaut"));
    ui->CmdQuitte = new QPushButton(QStringLiteral("  Quitter le jeu"));
    ui->CmdQuitte->setToolTip(QStringLiteral("Arrêter le jeu"));
    // TimDeb is started by FormLoad; its handler shows the window.
    ui->TimDeb = AddTimer(window, [this] { TimDeb_Timer(); });

    auto* name = new QGridLayout;
    name->addWidget(ui->ImgLogo, 0, 0, 2, 1);
    name->addWidget(ui->Lbl0, 0, 1);
    name->addWidget(ui->TxtNom, 1, 1);
    name->addWidget(ui->ImgAmi, 0, 2, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    name->setColumnStretch(1, 1);
    auto* frames = new QGridLayout;
    frames->addWidget(type, 0, 0);
    frames->addWidget(force, 0, 1);
    frames->addWidget(commence, 1, 0);
    frames->addWidget(timing, 1, 1);
    frames->addWidget(messages, 2, 0);
    frames->addWidget(balance, 2, 1);
    frames->addWidget(left, 3, 0);
    frames->addWidget(other, 3, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {ui->CmdQ, ui->CmdOpen, ui->CmdDefaut, ui->CmdQuitte})
        buttons->addWidget(button);
    auto* all = new QVBoxLayout(window);
    all->addLayout(name);
    all->addLayout(frames);
    all->addLayout(buttons);
    window->adjustSize();
    // Once laid out, the dialog keeps its natural size and cannot be resized.
    window->setFixedSize(window->sizeHint());

    QObject::connect(ui->TxtNom, &QLineEdit::textChanged, window, [this] { TxtNom_Change(); });
    // idToggled fires for the button turned off and for the one turned on; only the one turned on
    // runs the game-type rules.
    QObject::connect(ui->TypPartie, &QButtonGroup::idToggled, window, [this](int, bool checked) {
        if (checked) OptTypPartie_Click();
    });
    for (QButtonGroup* group : {ui->Force, ui->Commence})
        QObject::connect(group, &QButtonGroup::idToggled, window, [this](int, bool checked) {
            if (checked) FocusCmdFoc();
        });
    QObject::connect(ui->ChkTemps, &QCheckBox::toggled, window, [this] { ChkTemps_Click(); });
    QObject::connect(ui->ChkEqui, &QCheckBox::toggled, window, [this] { ChkEqui_Click(); });
    QObject::connect(ui->ChkLetReste, &QCheckBox::toggled, window, [this] { ChkLetReste_Click(); });
    for (QCheckBox* box : {ui->ChkSons, ui->ChkMess, ui->ChrDuree})
        QObject::connect(box, &QCheckBox::toggled, window, [this] { FocusCmdFoc(); });
    QObject::connect(ui->CmbTemps, &QComboBox::currentIndexChanged, window,
                     [this] { FocusCmdFoc(); });
    QObject::connect(ui->CmdQ, &QPushButton::clicked, window, [this] { CmdQ_Click(); });
    QObject::connect(ui->CmdOpen, &QPushButton::clicked, window, [this] { CmdOpen_Click(); });
    QObject::connect(ui->CmdFoc, &QPushButton::clicked, window, [this] { CmdFoc_Click(); });
    QObject::connect(ui->CmdQuitte, &QPushButton::clicked, window, [this] { CmdQuitte_Click(); });
    QObject::connect(ui->CmdDefaut, &QPushButton::clicked, window, [this] { CmdDefaut_Click(); });
    // Each help picture passes its own index, which picks the text in ImgInfo_Click.
    for (int i : {0, 1, 2, 3, 5})
        QObject::connect(ui->ImgInfo[i], &QToolButton::clicked, window,
                         [this, i] { ImgInfo_Click(i); });
    QObject::connect(ui->ImgAmi, &QToolButton::clicked, window, [this] { ImgAmi_Click(); });
    ui_ = std::move(ui);
    return window;
}

void FrmPartie::FormLoad() {
    ProgramState& s = State();
    QWidget* window = Widget();
    PlaceCentred(window);
    {
        // The rules run once below, also when the text does not change.
        const QSignalBlocker quiet(ui_->TxtNom);
        // The name typed earlier in this run is preferred; the stored player name is used only
        // when none was typed.
        ui_->TxtNom->setText(
            QString::fromStdString(s.NomJoueurSaisi.empty() ? s.NomJoueur : s.NomJoueurSaisi));
    }
    TxtNom_Change();
    // While ready_ is false FocusCmdFoc does nothing, so the handlers fired by filling the
    // controls below leave the focus alone.
    ready_ = false;
    // The answer of any earlier message box is cleared.
    s.Reponse = 0;
    ui_->OptTypPartie[ButtonIndex(StoredNumber(s.TypePartie), 3)]->setChecked(true);
    // Selecting the button already selected runs nothing in Qt: the game-type rules run here.
    OptTypPartie_Click();
    const bool timed = s.Timed();
    ui_->ChkTemps->setChecked(timed);
    ui_->CmbTemps->setEnabled(timed);
    for (const char* caption : kTemps)
        ui_->CmbTemps->addItem(QString::fromUtf8(caption));
    // The stored think time picks its list entry, or none when the list has no such time.
    ui_->CmbTemps->setCurrentIndex(ThinkTimeIndex(s.Chronometrage));
    // A Difficulte of 0 leaves the level as it is; otherwise 3, for example, checks OptForce[2],
    // "Niveau 2, moyen.", and a value above 5 or below 1 checks the first button.
    if (s.Difficulte != 0) ui_->OptForce[ButtonIndex(s.Difficulte - 1, 5)]->setChecked(true);
    ui_->OptCommence[ButtonIndex(s.PremierTour, 3)]->setChecked(true);
    // Only the exact text "Oui" turns the messages on.
    ui_->ChkMess->setChecked(s.AffichMessage == "Oui");
    ui_->ChkSons->setChecked(s.SonsOK);
    ui_->ChrDuree->setChecked(s.DureePartie);
    ui_->ChkEqui->setChecked(s.Equilibrage);
    // Only a value of 1 shows the remaining letters.
    ui_->ChkLetReste->setChecked(s.LettresReste == 1);
    ShowPicture(ui_->ImgLogo, LogoPicture);
    ready_ = true;
    // The window is shown 100 ms later by TimDeb_Timer, once loading has returned.
    ui_->TimDeb->Start(100);
}

void FrmPartie::TimDeb_Timer() {
    QWidget* window = Widget();
    window->show();
    window->activateWindow();
    // With no stored name, the prompt replaces the caption TxtNom_Change set and the name field
    // gets the focus.
    if (State().NomJoueur.empty()) {
        ui_->TxtNom->setFocus();
        ui_->Lbl0->setText(QStringLiteral("Donnez un nom de joueur:"));
    }
}

void FrmPartie::TxtNom_Change() {
    const QString text = ui_->TxtNom->text();
    // Example: "a#b!" becomes "ab!" after the first pass, then "ab" on the pass that setText
    // starts, which is accepted.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!kCaracteresPermis.contains(text[i])) {
            // Setting the text runs these rules again, which remove the next refused one.
            ui_->TxtNom->setText(sChangeCaractere(text, QString(text[i]), QString()));
            return;
        }
    }
    // The upper-cased name is offered as an access word.
    LblSesame_Change(text.toUpper());
    // Two characters or more enable Play and Open and show Pic2; fewer disable both buttons and
    // ask for the name.
    const bool named = text.size() >= 2;
    ui_->CmdQ->setEnabled(named);
    ui_->CmdOpen->setEnabled(named);
    ui_->Pic2->setVisible(named);
    ui_->Lbl0->setText(named ? QStringLiteral("Nom du joueur")
                             : QStringLiteral("Quel est votre nom ?"));
}

void FrmPartie::LblSesame_Change(const QString& caption) {
    const std::string word = caption.toStdString();
    // Sesame changes only on a match and is never cleared here.
    if (State().IsAccessWord(word)) State().Sesame = word;
}

void FrmPartie::OptTypPartie_Click() {
    const GameType type = GameTypeOf(ui_->TypPartie->checkedId());
    for (QRadioButton* button : ui_->OptCommence)
        button->setEnabled(type == GameType::Classique);
    const bool training = type == GameType::Entrainement;
    ui_->ChkTemps->setEnabled(!training);
    // ChkTemps_Click is called directly as well, because unchecking a box that is already
    // unchecked emits nothing and the list would stay enabled.
    if (training) {
        ui_->ChkTemps->setChecked(false);
        ChkTemps_Click();
    }
    for (QRadioButton* button : ui_->OptForce)
        button->setEnabled(!training);
    // Balancing the first draw is offered in classic and training games, not in duplicate.
    ui_->ChkEqui->setEnabled(type == GameType::Classique || training);
    FocusCmdFoc();
}

void FrmPartie::ChkTemps_Click() {
    ui_->CmbTemps->setEnabled(ui_->ChkTemps->isChecked());
    FocusCmdFoc();
}

void FrmPartie::ChkEqui_Click() {
    // Written at once: FormUnload does not save this option.
    State().Equilibrage = ui_->ChkEqui->isChecked();
    FocusCmdFoc();
}

void FrmPartie::ChkLetReste_Click() {
    // Written at once as 1 or 0: FormUnload does not save this option.
    State().LettresReste = ui_->ChkLetReste->isChecked() ? 1 : 0;
    FocusCmdFoc();
}

void FrmPartie::CmdQ_Click() {
    // OuvrirPartie 0 asks for a new game.
    Leave(0);
}

void FrmPartie::CmdOpen_Click() {
    // OuvrirPartie 255 asks for a saved game.
    Leave(255);
}

void FrmPartie::Leave(std::uint8_t ouvrirPartie) {
    // The choice is recorded even when the screen check then refuses to go on.
    State().OuvrirPartie = ouvrirPartie;
    if (State().EcranTropPetit == 1)
        Refuse(kEcranTropPetit, ui_->CmdFoc);
    else
        Unload();
}

void FrmPartie::CmdFoc_Click() {
    // CmdQ is enabled only while the name has two characters or more, so this stands for the name
    // check.
    if (ui_->CmdQ->isEnabledTo(Widget()))
        CmdQ_Click();
    else
        Refuse(kNomManquant, ui_->TxtNom);
}

void FrmPartie::Form_QueryClose() {
    // Closing runs the checks of Enter, keeping the choice between a new and a saved game: a
    // name too short would reach the store, and a small screen could not show the board.
    if (!ui_->CmdQ->isEnabledTo(Widget()))
        Refuse(kNomManquant, ui_->TxtNom);
    else if (State().EcranTropPetit == 1)
        Refuse(kEcranTropPetit, ui_->CmdFoc);
    else
        Unload();
}

void FrmPartie::CmdQuitte_Click() {
    EndProgram();
}

void FrmPartie::Refuse(const std::string& text, QWidget* focus) {
    State().Message = text;
    MsgBox(kBoxInformation);
    // The focus is set only while ui_ still holds the controls after the message box.
    if (ui_) focus->setFocus();
}

void FrmPartie::CmdDefaut_Click() {
    ProgramState& s = State();
    s.Message = "Appliquer les options par défaut ?      ";
    MsgBox(kBoxYesNo);
    // The focus goes back to the off-area button whichever answer was given.
    ui_->CmdFoc->setFocus();
    if (s.Reponse != kAnswerYes) return;
    // An empty name becomes "Le joueur", and setting it runs the name rules through textChanged.
    if (ui_->TxtNom->text().isEmpty()) ui_->TxtNom->setText(QStringLiteral("Le joueur"));
    s.NomJoueur = ui_->TxtNom->text().toStdString();
    ui_->ChkMess->setChecked(true);
    s.AffichMessage = "Oui";
    ui_->OptForce[0]->setChecked(true);
    s.Difficulte = 1;
    // ThinkTimeIndex(120) gives the "02:00" entry, matching the stored 120 seconds.
    ui_->CmbTemps->setCurrentIndex(ThinkTimeIndex(120));
    s.Chronometrage = 120;
    // Unchecking the box also disables the time list through ChkTemps_Click.
    ui_->ChkTemps->setChecked(false);
    s.SetTimed(false);
    ui_->OptCommence[1]->setChecked(true);
    s.PremierTour = 1;
    // Each control is set along with its state field, so the defaults hold whether or not the form
    // is later unloaded.
    ui_->OptTypPartie[0]->setChecked(true);
    s.TypePartie = GameType::Classique;
    ui_->ChkSons->setChecked(true);
    s.SonsOK = true;
    ui_->ChrDuree->setChecked(true);
    s.DureePartie = true;
    ui_->ChkEqui->setChecked(true);
    s.Equilibrage = true;
    ui_->ChkLetReste->setChecked(true);
    s.LettresReste = 1;
}

void FrmPartie::ImgInfo_Click(int index) {
    ProgramState& s = State();
    const std::string& br = s.SautLigne;
    // Only indexes 0, 1, 2, 3 and 5 have a text; any other returns with no message box.
    switch (index) {
    case 0:
        s.Message = "Option 1 : le joueur et l'ordinateur ont leurs propres lettres et jouent "
                    "chacun à leur tour." +
                    br + br +
                    "Option 2 : le joueur et l'ordinateur ont les mêmes lettres et jouent "
                    "chaque coup." +
                    br + "Seul le mot le plus payant est retenu pour la grille." + br + br +
                    "Option 3 : le joueur joue tous les coups, essayant d'obtenir le meilleur "
                    "pointage possible.      ";
        break;
    case 1:
        s.Message = br + "Permet de supprimer l'affichage à l'écran, de certains messages "
                         "répétitifs.      ";
        break;
    case 2:
        s.Message = "Si la partie est de type classique, contre l'ordinateur,      " + br +
                    "vous pouvez décider qui commence la partie.";
        break;
    case 3:
        s.Message = "En mode classique et entraînement, au premier tour, vous      " + br +
                    "pouvez équilibrer le tirage des voyelles et des consonnes" + br +
                    "(trois voyelles et quatre consonnes).";
        break;
    case 5:
        s.Message = "Si vous décochez cette case, les lettres (jetons) qui" + br +
                    "restent à tirer ne seront pas affichés.";
        break;
    default:
        return;
    }
    MsgBox(kBoxInformation);
}

void FrmPartie::ImgAmi_Click() {
    // Returns only once the tell-a-friend form is closed.
    Windows().FrmMailAmi.ShowModal();
}

bool FrmPartie::FormUnload() {
    ProgramState& s = State();
    // The same name is kept as the stored name and as the typed one that FormLoad prefers on its
    // next run.
    const std::string name = ui_->TxtNom->text().toStdString();
    s.NomJoueur = name;
    s.NomJoueurSaisi = name;
    s.TypePartie = GameTypeOf(ui_->TypPartie->checkedId());
    s.SetTimed(ui_->ChkTemps->isChecked());
    // With no list entry selected, the stored think time is kept.
    if (const int entry = ui_->CmbTemps->currentIndex(); entry >= 0)
        s.Chronometrage = kSecondes[static_cast<std::size_t>(entry)];
    // Button ids 0 to 4 are stored as levels 1 to 5.
    s.Difficulte = static_cast<std::int16_t>(ui_->Force->checkedId() + 1);
    s.PremierTour = ui_->Commence->checkedId();
    s.AffichMessage = ui_->ChkMess->isChecked() ? "Oui" : "Non";
    s.SonsOK = ui_->ChkSons->isChecked();
    s.DureePartie = ui_->ChrDuree->isChecked();
    // The board is loaded only after the state holds every choice; the method then returns true,
    // never refusing the unload.
    LoadFrmPlato();
    return true;
}

void FrmPartie::FocusCmdFoc() {
    // Until FormLoad has set every control, focus requests from the handlers are ignored.
    if (ready_) ui_->CmdFoc->setFocus();
}
