#include "savedgames/FrmBoiteModSup.h"

#include "common/ErrorReport.h"
#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/qt/FormDialog.h"
#include "common/qt/OffAreaButton.h"
#include "savedgames/SaveNameTables.h"
#include "savedgames/SavedGameBox.h"
#include "savedgames/SavedGameIndex.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const char* const kListHeading = "Cliquez sur la partie à supprimer.";
constexpr int kReportNumber = 130;

} // namespace

void FrmBoiteModSup::ShowModal(QWidget* board) {
    board_ = board;
    Load();
    RunSavedGameBox(*static_cast<QDialog*>(Widget()));
}

QWidget* FrmBoiteModSup::BuildControls() {
    FormDialog* window = NewSavedGameBox(board_, QStringLiteral("FrmBoiteModSup"),
                                         QStringLiteral("Supprimer une partie"));
    window->onEscape = [this] { CmdAnnule_Click(); };
    window->onClose = [this] { CmdAnnule_Click(); };

    auto ui = std::make_unique<Controls>();
    // The focus rests here; Enter goes to "Supprimer", which asks first.
    ui->Foc = AddOffAreaButton(window, QStringLiteral("Foc"));
    ui->Foc->setDefault(false);
    ui->Foc->setAutoDefault(false);
    ui->Fra1 = NewBoxFrame(window);
    ui->Lbl0 = NewPlainLabel(QString::fromUtf8(kListHeading), ui->Fra1);
    ui->Lbl0->setObjectName(QStringLiteral("Heading"));
    ui->List1 = NewSavedGameList(ui->Fra1);
    ui->LblCle = NewPlainLabel(QString(), ui->Fra1);
    ui->LblCle->setObjectName(QStringLiteral("LblCle"));
    ui->CmdSup = new QPushButton(QStringLiteral("Supprimer"), window);
    ui->CmdSup->setEnabled(false);
    ui->CmdSup->setDefault(true);
    ui->CmdAnnule = new QPushButton(QStringLiteral("Annuler"), window);

    auto* inside = new QVBoxLayout(ui->Fra1);
    inside->setContentsMargins(14, 12, 14, 12);
    inside->setSpacing(8);
    inside->addWidget(ui->Lbl0);
    inside->addWidget(ui->List1, 1);
    auto* chosen = new QHBoxLayout;
    chosen->setSpacing(8);
    chosen->addWidget(NewPlainLabel(QStringLiteral("Partie choisie :"), ui->Fra1));
    chosen->addWidget(ui->LblCle, 1);
    inside->addLayout(chosen);
    LayOutSavedGameBox(window, ui->Fra1, ui->CmdSup, ui->CmdAnnule);

    QObject::connect(ui->List1, &QListWidget::itemSelectionChanged, window,
                     [this] { List1_Click(); });
    QObject::connect(ui->List1, &QListWidget::itemDoubleClicked, window,
                     [this] { List1_DblClick(); });
    QObject::connect(ui->CmdSup, &QPushButton::clicked, window, [this] { CmdSup_Click(); });
    QObject::connect(ui->CmdAnnule, &QPushButton::clicked, window, [this] { CmdAnnule_Click(); });
    QObject::connect(ui->Foc, &QPushButton::clicked, window, [this] { CmdAnnule_Click(); });
    ui_ = std::move(ui);
    return window;
}

void FrmBoiteModSup::FormLoad() {
    chosen_.clear();
    const bool complete = LoadSavedGameNames();
    names_ = SortedSaveNames();
    FillSavedGameList(ui_->List1, ui_->Lbl0, QString::fromUtf8(kListHeading), names_);
    if (!complete) ReportInternalError(kReportNumber, Failure::IndexOutOfRange());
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
    if (!chosen_.empty()) CmdSup_Click();
}

void FrmBoiteModSup::CmdSup_Click() {
    ProgramState& s = State();
    s.Message = "Voulez-vous supprimer la partie " + chosen_ + " ?";
    if (MsgBox(4) != kAnswerYes) return;
    try {
        DeleteSavedGame(chosen_);
    } catch (const Failure& failure) {
        ReportInternalError(kReportNumber, failure);
        return;
    }
    names_.erase(std::find(names_.begin(), names_.end(), chosen_));
    chosen_.clear();
    FillSavedGameList(ui_->List1, ui_->Lbl0, QString::fromUtf8(kListHeading), names_);
    ui_->CmdSup->setEnabled(false);
    ui_->LblCle->clear();
    ui_->CmdAnnule->setText(QStringLiteral("Quitter"));
}

void FrmBoiteModSup::CmdAnnule_Click() {
    Unload();
}
