#include "savedgames/FrmBoiteModOuv.h"

#include "common/ErrorReport.h"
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

namespace {

const char* const kListHeading = "Sélectionnez une partie enregistrée";

} // namespace

void FrmBoiteModOuv::ShowModal(QWidget* board) {
    board_ = board;
    Load();
    RunSavedGameBox(*static_cast<QDialog*>(Widget()));
}

QWidget* FrmBoiteModOuv::BuildControls() {
    FormDialog* window = NewSavedGameBox(board_, QStringLiteral("FrmBoiteModOuv"),
                                         QStringLiteral("Ouvrir une partie"));
    window->onEscape = [this] { CmdAnnule_Click(); };
    window->onClose = [this] { CmdAnnule_Click(); };

    auto ui = std::make_unique<Controls>();
    // The focus rests here; Enter goes to "Ouvrir", which opens only a chosen game.
    ui->Foc = AddOffAreaButton(window, QStringLiteral("Foc"));
    ui->Foc->setDefault(false);
    ui->Foc->setAutoDefault(false);
    ui->Fra1 = NewBoxFrame(window);
    ui->Lbl0 = NewPlainLabel(QString::fromUtf8(kListHeading), ui->Fra1);
    ui->Lbl0->setObjectName(QStringLiteral("Heading"));
    ui->List1 = NewSavedGameList(ui->Fra1);
    ui->CmdOuv = new QPushButton(QStringLiteral("Ouvrir"), window);
    ui->CmdOuv->setEnabled(false);
    ui->CmdOuv->setDefault(true);
    ui->CmdAnnule = new QPushButton(QStringLiteral("Annuler"), window);

    auto* inside = new QVBoxLayout(ui->Fra1);
    inside->setContentsMargins(14, 12, 14, 14);
    inside->setSpacing(8);
    inside->addWidget(ui->Lbl0);
    inside->addWidget(ui->List1, 1);
    LayOutSavedGameBox(window, ui->Fra1, ui->CmdOuv, ui->CmdAnnule);

    QObject::connect(ui->List1, &QListWidget::itemSelectionChanged, window,
                     [this] { List1_Click(); });
    QObject::connect(ui->List1, &QListWidget::itemDoubleClicked, window,
                     [this] { List1_DblClick(); });
    QObject::connect(ui->CmdOuv, &QPushButton::clicked, window, [this] { CmdOuv_Click(); });
    QObject::connect(ui->CmdAnnule, &QPushButton::clicked, window, [this] { CmdAnnule_Click(); });
    QObject::connect(ui->Foc, &QPushButton::clicked, window, [this] { CmdAnnule_Click(); });
    ui_ = std::move(ui);
    return window;
}

void FrmBoiteModOuv::FormLoad() {
    const bool complete = LoadSavedGameNames();
    names_ = SortedSaveNames();
    FillSavedGameList(ui_->List1, ui_->Lbl0, QString::fromUtf8(kListHeading), names_);
    if (!complete) ReportInternalError(125, Failure::IndexOutOfRange());
}

void FrmBoiteModOuv::List1_Click() {
    const int row = ChosenRow(ui_->List1);
    if (row < 0) return;
    State().Message = names_[row];
    ui_->CmdOuv->setEnabled(true);
}

void FrmBoiteModOuv::List1_DblClick() {
    List1_Click();
    if (ChosenRow(ui_->List1) >= 0) CmdOuv_Click();
}

void FrmBoiteModOuv::CmdOuv_Click() {
    Unload();
}

void FrmBoiteModOuv::CmdAnnule_Click() {
    State().Message.clear();
    Unload();
}
