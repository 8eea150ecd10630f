/*
 * Runs the delete box: the shared saved-game choice plus a row naming the chosen game. Each
 * deletion is confirmed, done through DeleteSavedGame, then recorded in deleted_ and dropped from
 * the list. The box stays open for further deletions until it is closed.
 */
#include "savedgames/FrmBoiteModSup.h"

#include "common/ErrorReport.h"
#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/qt/FormDialog.h"
#include "savedgames/SavedGameBox.h"
#include "savedgames/SavedGameIndex.h"
#include "settings/SettingsStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

const char* const kListHeading = "Cliquez sur la partie à supprimer.";
constexpr int kReportNumber = 130;

} // namespace

QWidget* FrmBoiteModSup::BuildControls() {
    const SavedGameChoice box = NewSavedGameChoice(
        board_, QStringLiteral("FrmBoiteModSup"), QStringLiteral("Supprimer une partie"),
        QString::fromUtf8(kListHeading), QStringLiteral("Supprimer"),
        {[this] { List1_Click(); }, [this] { List1_DblClick(); }, [this] { CmdSup_Click(); },
         [this] { CmdAnnule_Click(); }});
    // The chosen-name row is appended to the shared layout below the list.
    QLabel* chosenName = NewPlainLabel(QString(), box.Fra1);
    chosenName->setObjectName(QStringLiteral("LblCle"));
    auto* chosen = new QHBoxLayout;
    chosen->setSpacing(8);
    chosen->addWidget(NewPlainLabel(QStringLiteral("Partie choisie :"), box.Fra1));
    chosen->addWidget(chosenName, 1);
    box.inside->addLayout(chosen);
    ui_ = std::make_unique<Controls>(
        Controls{box.Foc, box.Fra1, box.Lbl0, box.List1, chosenName, box.action, box.CmdAnnule});
    return box.window;
}

void FrmBoiteModSup::FormLoad() {
    // Reset on each opening, so Deleted() covers only this opening.
    chosen_.clear();
    deleted_.clear();
    names_ = ListSavedGames(ui_->List1, ui_->Lbl0, QString::fromUtf8(kListHeading));
}

void FrmBoiteModSup::List1_Click() {
    const int row = ChosenRow(ui_->List1);
    if (row < 0) return;
    chosen_ = names_[row];
    ui_->LblCle->setText(QString::fromStdString(chosen_));
    ui_->CmdSup->setEnabled(true);
}

void FrmBoiteModSup::List1_DblClick() {
    List1_Click();
    // chosen_ is empty until a row is picked, and again after each deletion.
    if (!chosen_.empty()) CmdSup_Click();
}

void FrmBoiteModSup::CmdSup_Click() {
    ProgramState& s = State();
    s.Message = "Voulez-vous supprimer la partie " + chosen_ + " ?";
    // A refusal keeps the choice, so the player can confirm later.
    if (MsgBox(kBoxYesNo) != kAnswerYes) return;
    try {
        DeleteSavedGame(chosen_);
    } catch (const Failure& failure) {
        // On failure the error is reported under number 130 and the lists and choice stay as they
        // were.
        ReportInternalError(kReportNumber, failure);
        return;
    }
    // chosen_ came from names_, so find reaches it here.
    names_.erase(std::find(names_.begin(), names_.end(), chosen_));
    // Moves the name into deleted_ and empties chosen_, so a second Supprimer cannot target the
    // same game.
    deleted_.push_back(std::exchange(chosen_, {}));
    FillSavedGameList(ui_->List1, ui_->Lbl0, QString::fromUtf8(kListHeading), names_);
    ui_->CmdSup->setEnabled(false);
    ui_->LblCle->clear();
    // The cancel button becomes "Quitter", since deletions already made stay.
    ui_->CmdAnnule->setText(QStringLiteral("Quitter"));
}

void FrmBoiteModSup::CmdAnnule_Click() {
    Unload();
}
