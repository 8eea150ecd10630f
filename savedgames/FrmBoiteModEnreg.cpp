/*
 * Runs the "Enregistrer sous" box. FormLoad puts the proposed name from State().Message into the
 * field, clears Message and lists the saved games. Picking a game copies its name into the field.
 * Every change to the field goes through T1_Change, which strips disallowed characters.
 * CmdEnreg_Click checks the name, asks before replacing an existing game, and leaves the name in
 * Message before unloading. Cancelling leaves Message empty.
 */
#include "savedgames/FrmBoiteModEnreg.h"

#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/qt/FormDialog.h"
#include "savedgames/ChangeCaractere.h"
#include "savedgames/SaveNames.h"
#include "savedgames/SavedGameBox.h"
#include "savedgames/SavedGameIndex.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kListHeading = "Liste des parties enregistrées";
const char* const kRule = "Seuls des lettres et des chiffres sont\n"
                          "autorisés. Vingt-cinq caractères maximum.";
const char* const kNameNeeded = "Veuillez donner un nom à la partie.";

} // namespace

QWidget* FrmBoiteModEnreg::BuildControls() {
    FormDialog* window = NewSavedGameBox(board_, QStringLiteral("FrmBoiteModEnreg"),
                                         QStringLiteral("Enregistrer sous"));
    window->onEscape = [this] { CmdAnnule_Click(); };
    window->onClose = [this] { CmdAnnule_Click(); };

    auto ui = std::make_unique<Controls>();
    ui->Fra1 = NewBoxFrame(window);
    ui->Lbl[2] = NewPlainLabel(QString::fromUtf8(kListHeading), ui->Fra1);
    ui->Lbl[2]->setObjectName(QStringLiteral("Heading"));
    ui->List1 = NewSavedGameList(ui->Fra1);
    ui->Lbl[0] = NewPlainLabel(QStringLiteral("Nom de la partie:"), ui->Fra1);
    ui->T1 = new QLineEdit(ui->Fra1);
    // Limits typing to 25 characters; IsValidSaveName checks the length again on save.
    ui->T1->setMaxLength(static_cast<int>(kMaxSaveNameLength));
    ui->Lbl[0]->setBuddy(ui->T1);
    ui->Lbl[1] = NewPlainLabel(QString::fromUtf8(kRule), ui->Fra1);
    ui->Lbl[1]->setObjectName(QStringLiteral("Hint"));
    ui->CmdEnreg = new QPushButton(QStringLiteral("Enregistrer"), window);
    // Enter in the field saves.
    ui->CmdEnreg->setDefault(true);
    ui->CmdAnnule = new QPushButton(QStringLiteral("Annuler"), window);

    auto* name = new QHBoxLayout;
    name->setSpacing(8);
    name->addWidget(ui->Lbl[0]);
    name->addWidget(ui->T1, 1);
    auto* inside = new QVBoxLayout(ui->Fra1);
    inside->setContentsMargins(14, 12, 14, 12);
    inside->setSpacing(8);
    inside->addWidget(ui->Lbl[2]);
    inside->addWidget(ui->List1, 1);
    inside->addSpacing(4);
    inside->addLayout(name);
    inside->addWidget(ui->Lbl[1]);
    LayOutSavedGameBox(window, ui->Fra1, ui->CmdEnreg, ui->CmdAnnule);

    QObject::connect(ui->List1, &QListWidget::itemSelectionChanged, window,
                     [this] { List1_Click(); });
    QObject::connect(ui->T1, &QLineEdit::textChanged, window, [this] { T1_Change(); });
    QObject::connect(ui->CmdEnreg, &QPushButton::clicked, window, [this] { CmdEnreg_Click(); });
    QObject::connect(ui->CmdAnnule, &QPushButton::clicked, window, [this] { CmdAnnule_Click(); });
    ui_ = std::move(ui);
    return window;
}

void FrmBoiteModEnreg::FormLoad() {
    ProgramState& s = State();
    // The proposed name goes through the name check like a typed one.
    ui_->T1->setText(QString::fromStdString(s.Message));
    s.Message.clear();
    names_ = ListSavedGames(ui_->List1, ui_->Lbl[2], QString::fromUtf8(kListHeading));
    ui_->T1->setFocus();
    ui_->T1->selectAll();
}

void FrmBoiteModEnreg::List1_Click() {
    const int row = ChosenRow(ui_->List1);
    // The row indexes names_, in the order ListSavedGames filled the list.
    if (row >= 0) ui_->T1->setText(QString::fromStdString(names_[row]));
}

void FrmBoiteModEnreg::T1_Change() {
    // setText below fires textChanged again; the flag makes that nested call return, so only the
    // outer loop works.
    if (checking_) return;
    checking_ = true;
    // Each pass removes every occurrence of one bad character, so each distinct bad character gets
    // one notice. With "a-b-c", one notice for "-" leaves "abc", and the loop ends.
    while (const auto bad = FirstInvalidCharacter(ui_->T1->text().toStdString())) {
        // This notice names no title of its own: the box shows the application's.
        MsgBox("Le caractère '' " + *bad + " '' n'est pas valide.", kBoxOk, "");
        ui_->T1->setText(
            QString::fromStdString(sChangeCaractere(ui_->T1->text().toStdString(), *bad, "")));
        // Puts the cursor at the end with nothing selected after the text is replaced.
        ui_->T1->end(false);
    }
    checking_ = false;
}

void FrmBoiteModEnreg::CmdEnreg_Click() {
    ProgramState& s = State();
    const std::string name = ui_->T1->text().toStdString();
    // Every character left is allowed; an empty name or one of blanks only would name no game.
    if (!IsValidSaveName(name)) {
        MsgBox(kNameNeeded, kBoxOk, s.TitreJeu);
        return;
    }
    if (SavedGameExists(name)) {
        // Message holds the question while the yes/no box is up. On refusal it is cleared and the
        // box stays open.
        s.Message = "Le fichier existe déjà, voulez-vous le remplacer ?";
        if (MsgBox(kBoxYesNo) != kAnswerYes) {
            s.Message.clear();
            return;
        }
    }
    // The chosen name is left in Message for the caller.
    s.Message = name;
    Unload();
}

void FrmBoiteModEnreg::CmdAnnule_Click() {
    State().Message.clear();
    Unload();
}
