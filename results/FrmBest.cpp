/*
 * The best-scores window: a coloured button and a list for each table, plus a help list shown in
 * their place until a table is chosen. Opening disables the board window until FormUnload enables
 * it again. Choosing a table, by its button or through OpenOnNewScore, starts that table's load
 * timer; TimLoad_Timer reads the table from the settings store once, fills its list and shows it
 * alone. State().EtatMeilleurs gives the mode: 1 while a new score is shown, 0 while viewing, -1
 * once closed.
 */
#include "results/FrmBest.h"

#include "common/ErrorReport.h"
#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/qt/FormDialog.h"
#include "common/qt/MousePointer.h"
#include "common/qt/OffAreaButton.h"
#include "common/qt/PlainText.h"
#include "common/qt/Twips.h"
#include "common/qt/WindowEnabled.h"
#include "settings/SettingsStore.h"
#include "startup/Placement.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace {

// The title of the boxes that name no game.
constexpr const char* kFixedTitle = "Jeu de carrelix";
// The wait between choosing a table and reading it; TimLoad_Timer takes the busy pointer away.
constexpr int kLoadDelayMs = 100;
// TimLigne_Timer waits one tick per rank before congratulating: rank 5 waits about 50 ms.
constexpr int kTickMs = 10;

constexpr int kMargin = 14;
constexpr int kGap = 8;
constexpr int kButtonHeight = 32;
constexpr int kHeaderHeight = 20;
// A list line holds 49 characters with a name of up to 17.
constexpr int kLineCharacters = 50;

constexpr int kListPointSize = 10;

// Each table's button and the tint of its list.
struct TableLook {
    const char* caption;
    QColor button;
    QColor list;
};
// Indexed by table, in the same order as CmdTrier0..2 and Lstr0..2.
const TableLook kLooks[kBestScoreTables] = {
    {"Classique", QColor(76, 196, 76), QColor(216, 246, 216)},
    {"Duplicate", QColor(56, 200, 218), QColor(214, 245, 250)},
    {"Entraînement", QColor(240, 212, 48), QColor(255, 250, 208)},
};

// The column headers and the character of a list line where each column starts.
struct Header {
    const char* text;
    int column;
};
constexpr Header kHeaders[] = {
    {"Rang", 0}, {"Points", 5}, {"Nom du joueur", 12}, {"Date", 33}, {"Heure ", 44}};
static_assert(std::size(kHeaders) == std::tuple_size_v<decltype(FrmBestControls::Lbl)>,
              "one header label a column");

// The help list's lines; the empty ones space the text out.
const char* const kHelp[] = {"", "",
                             "", "Pour afficher les meilleurs scores,",
                             "", "  à l'aide des boutons de couleur,",
                             "", "  sélectionnez un type de partie."};

QFont ListFont() {
    return FixedFont(kListPointSize);
}

QListWidget* NewList(QWidget* window, const QColor& tint) {
    auto* list = new QListWidget(window);
    list->setFont(ListFont());
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, tint);
    palette.setColor(QPalette::Text, Qt::black);
    list->setPalette(palette);
    // Lists start hidden; TimLoad_Timer shows only the chosen one.
    list->hide();
    return list;
}

// The height of one line of `list`.
int RowHeight(QListWidget* list) {
    // The sample line is cleared again, so this must only be called on an empty list, as
    // BuildControls does before any load.
    list->addItem(QStringLiteral("0"));
    const int height = list->sizeHintForRow(0);
    list->clear();
    return height;
}

// Where the text of a line of `list` starts across, from the list's left edge.
int TextLeft(const QListWidget* list) {
    return list->frameWidth() +
           list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
}

void SetBold(QPushButton* button, bool bold) {
    QFont font = button->font();
    font.setBold(bold);
    button->setFont(font);
}

} // namespace

void FrmBest::OpenForViewing(QWidget* board) {
    // A window already open is only raised: its mode and its new-score table stay as they were.
    if (Loaded()) {
        BringToFront();
        return;
    }
    State().EtatMeilleurs = 0;
    // -1 matches no table, so TimLoad_Timer neither ranks a score nor starts the line timer.
    newScoreTable_ = -1;
    Open(board);
}

void FrmBest::OpenOnNewScore(QWidget* board, int table) {
    State().EtatMeilleurs = 1;
    newScoreTable_ = table;
    if (Loaded()) {
        // Forces the table to be read again so the new record appears, even if it was read before.
        loaded_[table] = false;
        BringToFront();
    } else {
        Open(board);
    }
    // Either way the table loads through its timer, like a table chosen by its button.
    CmdTrier_Click(table);
}

void FrmBest::Open(QWidget* board) {
    board_ = board;
    if (board_) SetWindowEnabled(board_, false);
    Load();
    Widget()->show();
    // Showing a window does not give it the keyboard everywhere (not without a window manager):
    // it asks for it, so that Escape closes it at once.
    Widget()->activateWindow();
}

void FrmBest::BringToFront() {
    Widget()->raise();
    Widget()->activateWindow();
}

QWidget* FrmBest::BuildControls() {
    auto* window = new FormDialog(board_, Qt::Dialog | Qt::CustomizeWindowHint |
                                              Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setObjectName(QStringLiteral("FrmBest"));
    window->setWindowTitle(QStringLiteral("Affichage des scores"));
    // Escape and the close box both go through Unload.
    window->onEscape = [this] { Foc_Click(); };
    window->onClose = [this] { CmdFerme_Click(); };

    auto ui = std::make_unique<Controls>();
    ui->Foc = AddOffAreaButton(window, QStringLiteral("Foc"));
    QPushButton** buttons[] = {&ui->CmdTrier0, &ui->CmdTrier1, &ui->CmdTrier2};
    QListWidget** lists[] = {&ui->Lstr0, &ui->Lstr1, &ui->Lstr2};
    for (int t = 0; t < kBestScoreTables; ++t) {
        auto* button = new QPushButton(QString::fromUtf8(kLooks[t].caption), window);
        button->setToolTip(QString::fromStdString(BestScoresToolTip(t)));
        // A disabled button keeps a pale tint of its colour and the usual greyed text.
        QPalette palette = button->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Button, kLooks[t].button);
            palette.setColor(group, QPalette::ButtonText, Qt::black);
        }
        // A disabled button takes its list's pale tint instead of its own colour.
        palette.setColor(QPalette::Disabled, QPalette::Button, kLooks[t].list);
        button->setPalette(palette);
        *buttons[t] = button;
        *lists[t] = NewList(window, kLooks[t].list);
    }
    // The help list, in the same place as the table lists.
    ui->LstrEcran = NewList(window, QColor(250, 248, 240));
    QFont help = ui->LstrEcran->font();
    help.setFamily(QStringLiteral("DejaVu Sans"));
    help.setPointSize(11);
    ui->LstrEcran->setFont(help);
    QPalette helpColours = ui->LstrEcran->palette();
    helpColours.setColor(QPalette::Text, QColor(29, 53, 87));
    ui->LstrEcran->setPalette(helpColours);
    ui->LstrEcran->setFocusPolicy(Qt::NoFocus);
    ui->LstrEcran->setSelectionMode(QAbstractItemView::NoSelection);
    ui->LstrEcran->show();

    // Sizes follow from the lines: thirty of them, each as wide as a record, under headers
    // that stand where their columns start.
    const QFontMetrics metrics(ListFont());
    // Characters may be a fraction of a pixel wide: a column stands where its text does.
    const auto columnLeft = [&](int column) {
        return metrics.horizontalAdvance(QString(column, QLatin1Char('0')));
    };
    // Room for 50 characters plus the text margin on both sides.
    const int listWidth = 2 * TextLeft(ui->Lstr0) + columnLeft(kLineCharacters);
    // The frames plus one measured row for each best score, taken on Lstr0 while it is still
    // empty.
    const int listHeight = 2 * ui->Lstr0->frameWidth() + kBestScoreCount * RowHeight(ui->Lstr0);
    // The buttons share the list's width, less the two gaps between them.
    const int buttonWidth = (listWidth - 2 * kGap) / kBestScoreTables;
    const int headerTop = kMargin + kButtonHeight + kGap + 4;
    const int listTop = headerTop + kHeaderHeight;
    for (int t = 0; t < kBestScoreTables; ++t)
        ui->CmdTrier()[t]->setGeometry(kMargin + t * (buttonWidth + kGap), kMargin, buttonWidth,
                                       kButtonHeight);
    // All four lists share one rectangle; only one is visible at a time.
    for (QListWidget* list : {ui->LstrEcran, ui->Lstr0, ui->Lstr1, ui->Lstr2})
        list->setGeometry(kMargin, listTop, listWidth, listHeight);
    const int textLeft = kMargin + TextLeft(ui->Lstr0);
    for (std::size_t i = 0; i < std::size(kHeaders); ++i) {
        const int left = textLeft + columnLeft(kHeaders[i].column);
        // Each header reaches the next one's start; the last reaches the list's right edge.
        const int right = i + 1 < std::size(kHeaders)
                              ? textLeft + columnLeft(kHeaders[i + 1].column)
                              : kMargin + listWidth;
        auto* header = new QLabel(QString::fromUtf8(kHeaders[i].text), window);
        header->setTextFormat(Qt::PlainText);
        header->setGeometry(left, headerTop, right - left, kHeaderHeight);
        header->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        QFont font = ListFont();
        font.setBold(true);
        header->setFont(font);
        ui->Lbl[i] = header;
    }
    const int bottomTop = listTop + listHeight + 12;
    ui->CmdEff = new QPushButton(QStringLiteral("Effacer"), window);
    ui->CmdEff->setToolTip(QStringLiteral("Effacer la liste des meilleurs scores"));
    ui->CmdEff->setGeometry(kMargin, bottomTop, 120, kButtonHeight);
    // Effacer is enabled only once a table with entries is shown.
    ui->CmdEff->setEnabled(false);
    ui->CmdFerme = new QPushButton(QStringLiteral("Fermer"), window);
    ui->CmdFerme->setToolTip(QStringLiteral("Quitter"));
    ui->CmdFerme->setGeometry(kMargin + listWidth - 120, bottomTop, 120, kButtonHeight);
    window->setFixedSize(listWidth + 2 * kMargin, bottomTop + kButtonHeight + kMargin);

    for (int t = 0; t < kBestScoreTables; ++t)
        QObject::connect(ui->CmdTrier()[t], &QPushButton::clicked, window,
                         [this, t] { CmdTrier_Click(t); });
    QObject::connect(ui->CmdEff, &QPushButton::clicked, window, [this] { CmdEff_Click(); });
    QObject::connect(ui->CmdFerme, &QPushButton::clicked, window, [this] { CmdFerme_Click(); });
    QObject::connect(ui->Foc, &QPushButton::clicked, window, [this] { Foc_Click(); });
    ui_ = std::move(ui);
    return window;
}

void FrmBest::FormLoad() {
    QWidget* window = Widget();
    PlaceCentred(window);
    for (int t = 0; t < kBestScoreTables; ++t)
        timLoad_[t] = CurrentScheduler().NewTimer(false, [this, t] { TimLoad_Timer(t); });
    timLigne_ = CurrentScheduler().NewTimer(true, [this] { TimLigne_Timer(); });
    // No table is known as loaded or counted, and none is shown, until a load says so.
    loaded_ = {};
    counts_ = {};
    shown_ = -1;
    for (const char* line : kHelp)
        ui_->LstrEcran->addItem(QString::fromUtf8(line));
}

bool FrmBest::FormUnload() {
    for (auto& timer : timLoad_)
        timer->Stop();
    timLigne_->Stop();
    ShowBusyPointer(false);
    if (board_) SetWindowEnabled(board_, true);
    State().EtatMeilleurs = -1;
    if (onClosed) onClosed();
    return true;
}

void FrmBest::CmdTrier_Click(int table) {
    Widget()->setWindowTitle(QString::fromStdString(BestScoresCaption(table)));
    // While viewing, the help goes and the focus goes to Foc; on a new score TimLoad_Timer gives
    // the focus to the list.
    if (State().EtatMeilleurs == 0) {
        ui_->Foc->setFocus();
        ui_->LstrEcran->clear();
    }
    ShowBusyPointer(true);
    SetChosen(table);
    timLoad_[table]->Start(kLoadDelayMs);
}

// This table's button in bold, the others plain and enabled unless their table is known to
// be empty.
void FrmBest::SetChosen(int table) {
    for (int t = 0; t < kBestScoreTables; ++t) {
        QPushButton* button = ui_->CmdTrier()[t];
        SetBold(button, t == table);
        // An unread table keeps its button, since its count is still unknown; a table read as
        // empty keeps it disabled.
        if (t != table) button->setEnabled(!loaded_[t] || counts_[t] > 0);
    }
}

void FrmBest::TimLoad_Timer(int table) {
    // Stopped first, so that one choice gives one load.
    timLoad_[table]->Stop();
    QListWidget* list = ui_->Lstr()[table];
    // A table is read from the store once per opening, unless OpenOnNewScore clears its flag.
    if (!loaded_[table]) {
        ShowBusyPointer(true);
        // A score that is not listed has no rank: none is left from an earlier recording.
        if (table == newScoreTable_) rank_ = 0;
        try {
            const std::string section = BestScoreSection(table);
            const BestScoreEntries entries = Settings().GetAllSettings(section);
            // The number of stored entries as read, taken before KeysToTrim deletes any of them.
            counts_[table] = entries.size();
            const std::vector<std::string> lines = ListLines(entries);
            list->clear();
            for (const std::string& line : lines)
                list->addItem(QString::fromStdString(line));
            if (table == newScoreTable_) rank_ = RankOfScore(lines, State().NouveauScore);
            Settings().DeleteSettings(section, KeysToTrim(entries));
        } catch (const Failure& failure) {
            // Even after a failure, the table counts as loaded and is shown with whatever its list
            // holds.
            ReportInternalError(128, failure);
        }
    }
    loaded_[table] = true;
    shown_ = table;
    for (QListWidget* other : {ui_->LstrEcran, ui_->Lstr0, ui_->Lstr1, ui_->Lstr2})
        other->setVisible(other == list);
    ShowBusyPointer(false);

    QPushButton* button = ui_->CmdTrier()[table];
    // A table with entries can be cleared; an empty one loses its button and a box says it is
    // empty.
    if (counts_[table] >= 1) {
        ui_->CmdEff->setEnabled(true);
        button->setEnabled(true);
    } else {
        ui_->CmdEff->setEnabled(false);
        button->setEnabled(false);
        SetBold(button, false);
        MsgBox(NoBestScoreText(table), kBoxInformation, kFixedTitle);
    }
    // Another table chosen meanwhile is only shown.
    if (State().EtatMeilleurs == 1 && table == newScoreTable_) {
        Widget()->show();
        list->setFocus();
        // rank_ starts at 1, so rank 1 selects row 0.
        if (rank_ > 0) list->setCurrentRow(rank_ - 1);
        ticks_ = 0;
        timLigne_->Start(kTickMs);
    }
}

void FrmBest::TimLigne_Timer() {
    // ticks_ starts at 0: rank 3 stops on the third tick, and rank 0 or 1 stops on the first.
    if (++ticks_ < rank_) return;
    timLigne_->Stop();
    ui_->Foc->setFocus();
    // Before the box: the window may close while the box is up, and its closing says -1.
    State().EtatMeilleurs = 0;
    // A score that is not listed has no rank to congratulate; a lone entry needs none.
    if (rank_ > 0 && ui_->Lstr()[newScoreTable_]->count() >= 2) {
        State().Message = CongratulationText(rank_, State().SautLigne);
        MsgBox(kBoxInformation);
    }
}

void FrmBest::CmdEff_Click() {
    ui_->Foc->setFocus();
    // shown_ is -1 until a table has been shown.
    if (shown_ < 0) return;
    const int table = shown_;
    // The scores are lost for good: a reflex Enter keeps them.
    if (MsgBox(ClearBestScoresQuestion(table), kBoxYesNo + kBoxQuestion + kBoxNoByDefault,
               kFixedTitle) != kAnswerYes)
        return;
    // The list, button and count are emptied before the store is, so a store failure still leaves
    // the table shown as empty.
    ui_->Lstr()[table]->clear();
    ui_->CmdTrier()[table]->setEnabled(false);
    SetBold(ui_->CmdTrier()[table], false);
    counts_[table] = 0;
    try {
        Settings().DeleteSection(BestScoreSection(table));
    } catch (const Failure& failure) {
        ReportInternalError(114, failure);
    }
    // Nothing is left to clear in the table shown.
    ui_->CmdEff->setEnabled(false);
}

void FrmBest::CmdFerme_Click() {
    // The Fermer button and the close box both close through Unload.
    Unload();
}

void FrmBest::Foc_Click() {
    // Foc's click, like Escape, closes the window.
    Unload();
}
