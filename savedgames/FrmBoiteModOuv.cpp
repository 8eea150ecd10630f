/*
 * Runs the open box, built by the shared NewSavedGameChoice with this class's four handlers.
 * Picking a row writes that game's name straight into State().Message and enables Ouvrir. Ouvrir
 * only unloads, leaving that name in Message, while cancelling empties it.
 */
#include "savedgames/FrmBoiteModOuv.h"

#include "common/ProgramState.h"
#include "common/qt/FormDialog.h"
#include "savedgames/SavedGameBox.h"

#include <QListWidget>
#include <QPushButton>

namespace {

const char* const kListHeading = "Sélectionnez une partie enregistrée";

} // namespace

QWidget* FrmBoiteModOuv::BuildControls() {
    const SavedGameChoice box = NewSavedGameChoice(
        board_, QStringLiteral("FrmBoiteModOuv"), QStringLiteral("Ouvrir une partie"),
        QString::fromUtf8(kListHeading), QStringLiteral("Ouvrir"),
        {[this] { List1_Click(); }, [this] { List1_DblClick(); }, [this] { CmdOuv_Click(); },
         [this] { CmdAnnule_Click(); }});
    ui_ = std::make_unique<Controls>(
        Controls{box.Foc, box.Fra1, box.Lbl0, box.List1, box.action, box.CmdAnnule});
    return box.window;
}

void FrmBoiteModOuv::FormLoad() {
    names_ = ListSavedGames(ui_->List1, ui_->Lbl0, QString::fromUtf8(kListHeading));
}

void FrmBoiteModOuv::List1_Click() {
    const int row = ChosenRow(ui_->List1);
    if (row < 0) return;
    State().Message = names_[row];
    ui_->CmdOuv->setEnabled(true);
}

void FrmBoiteModOuv::List1_DblClick() {
    List1_Click();
    // Checks the row again, because List1_Click does nothing without a chosen row; a double click
    // that leaves no row chosen opens nothing.
    if (ChosenRow(ui_->List1) >= 0) CmdOuv_Click();
}

void FrmBoiteModOuv::CmdOuv_Click() {
    Unload();
}

void FrmBoiteModOuv::CmdAnnule_Click() {
    State().Message.clear();
    Unload();
}
