/*
 * The word-finder window. Opening or ShowFor puts the rack into TxtR, and 50 ms later timDeb_ runs
 * CmdTlM_Click. That clears the columns, shows a notice and the busy pointer, and arms
 * timCherche_. 250 ms later TimCherche_Timer disables the window and runs ExprMots.SubCombinaisons
 * on the typed letters, then sorts the found words by length and by the chosen filter through
 * FinderColumns. searching_ and loads_ keep a search that asks a question from overlapping another
 * or writing into a window closed meanwhile. The radio buttons and combo boxes only set ModeFiltre
 * and the button caption, so a filter takes effect at the next search.
 */
#include "wordtools/FrmLesMots.h"

#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/qt/FormDialog.h"
#include "common/qt/MousePointer.h"
#include "common/qt/OffAreaButton.h"
#include "common/qt/PlainText.h"
#include "common/qt/Twips.h"
#include "common/qt/WindowEnabled.h"
#include "lexicon/WordFinderColumns.h"
#include "startup/Placement.h"
#include "wordtools/TypedText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Longest rack: the box's maximum length, and the limit passed to CleanBoxText.
constexpr std::size_t kMaxLetters = 9;
// Jokers allowed in the rack; also the two letters a column reserves after each word.
constexpr int kMaxJokers = 2;
// Delay from opening or ShowFor to the first search, which goes through TimDeb_Timer.
constexpr int kFirstSearchDelayMs = 50;
// Time for the cleared columns and the notice to show before the search holds the thread.
constexpr int kSearchDelayMs = 250;
// Initial size in pixels, applied at each FormLoad before centring.
constexpr int kWindowWidth = 860;
constexpr int kWindowHeight = 580;

// A to Z in order, so index 0 is A. The list starts disabled, and only Opt1_Click enables it when
// its radio button is chosen.
QComboBox* LetterList() {
    auto* list = new QComboBox;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        list->addItem(QString(QChar(letter)));
    list->setEnabled(false);
    return list;
}

// The column of the words of `length` letters, in letters of one width and wide enough for its
// longest line: the word, a blank and two joker letters ("ESCRIMANT CE").
QPlainTextEdit* WordColumn(std::size_t length) {
    auto* column = new QPlainTextEdit;
    column->setReadOnly(true);
    column->setLineWrapMode(QPlainTextEdit::NoWrap);
    column->setTabChangesFocus(true);
    column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->setFont(FixedFont(column->font().pointSize()));
    // Twelve W's for the 9-letter column (9 + 1 + 2), five for the 2-letter one; the font has one
    // width, so any letter would measure the same.
    const QString longest(static_cast<int>(length + 1 + kMaxJokers), QLatin1Char('W'));
    // Only the horizontal scroll bar is turned off, so room is kept for a vertical one beside the
    // frame and the rounded-up document margin on both sides.
    const int margins = 2 * static_cast<int>(std::ceil(column->document()->documentMargin())) +
                        2 * column->frameWidth() +
                        column->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    column->setMinimumWidth(QFontMetrics(column->font()).horizontalAdvance(longest) + margins);
    return column;
}

// With the default, bold is cleared, not left as the label's font had it.
QLabel* Centred(QLabel* label, bool bold = false) {
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

// rack_ is stored first because FormLoad copies it into TxtR; on a first opening FormLoad also
// arms the search, hence the early return.
void FrmLesMots::ShowFor(const std::string& rackLetters) {
    rack_ = rackLetters;
    if (!Loaded()) {
        Load();
        return;
    }
    QWidget* window = Widget();
    // A minimized window is restored in place; otherwise it is shown, raised and activated so it
    // comes in front of the board.
    if (window->isMinimized()) {
        window->showNormal();
    } else {
        window->show();
        window->raise();
        window->activateWindow();
    }
    ui_->TxtR->setText(QString::fromStdString(rack_));
    // The search runs through TimDeb_Timer, which also shows the window and ends the loading
    // state.
    timDeb_->Start(kFirstSearchDelayMs);
}

// Creates the window and every control, lays them out, and wires each signal to its handler. ui_
// is assigned only at the end, and the lambdas read it only once signals fire.
QWidget* FrmLesMots::BuildControls() {
    auto* window =
        new FormDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QStringLiteral("Tous les mots possibles"));
    // Closing by the title bar goes through Unload, so FormUnload still undoes the busy pointer
    // and drops the timers.
    window->onClose = [this] { Unload(); };

    auto ui = std::make_unique<Controls>();
    // Foc is where the focus is parked after filter and info clicks; its own click starts a search
    // like CmdTlM.
    ui->Foc = AddOffAreaButton(window, QStringLiteral("Foc"));
    ui->TxtR = new QLineEdit;
    ui->TxtR->setMaxLength(static_cast<int>(kMaxLetters));
    QFont letters = ui->TxtR->font();
    letters.setPointSize(letters.pointSize() + 4);
    letters.setBold(true);
    letters.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    ui->TxtR->setFont(letters);
    // Nine W's of the bold, enlarged, spaced font, plus 40 px, fit the longest rack.
    ui->TxtR->setFixedWidth(QFontMetrics(letters).horizontalAdvance(QStringLiteral("WWWWWWWWW")) +
                            40);
    // Count of letters typed, kept by ShowLetters.
    ui->LblLen = PlainLabel(QStringLiteral("0"));
    ui->LblLen->setToolTip(QStringLiteral("Nombre de lettres"));
    ui->CmdTlM = new QPushButton(QStringLiteral("Tous les mots possibles"));
    ui->CmdTlM->setMinimumWidth(260);
    ui->Lbl1 = PlainLabel(QStringLiteral("Afficher les mots:"));
    ui->Opt1 = {new QRadioButton(QStringLiteral("Tous  les  mots")),
                new QRadioButton(QStringLiteral("Commençant par")),
                new QRadioButton(QStringLiteral("Se  terminant par"))};
    // Matches ModeFiltre = 0, set in FormLoad.
    ui->Opt1[0]->setChecked(true);
    ui->CboC = LetterList();
    ui->CboT = LetterList();
    // Eight columns for lengths 2 to 9: k = 0 is headed "02" and k = 7 "09".
    for (std::size_t k = 0; k < ui->TexL.size(); ++k) {
        ui->LblL[k] = Centred(PlainLabel(QStringLiteral("0%1").arg(k + 2)), true);
        ui->TexL[k] = WordColumn(k + 2);
        ui->LblN[k] = Centred(PlainLabel(QStringLiteral("0")));
    }
    ui->LblSol = PlainLabel(QString());
    QFont total = ui->LblSol->font();
    total.setBold(true);
    ui->LblSol->setFont(total);
    ui->CmdINFO = new QPushButton(QStringLiteral("Informations"));
    ui->CmdQ = new QPushButton(QStringLiteral("Fermer"));

    auto* search = new QHBoxLayout;
    search->addWidget(PlainLabel(QStringLiteral("Lettres:")));
    search->addWidget(ui->TxtR);
    search->addWidget(ui->LblLen);
    search->addStretch(1);
    search->addWidget(ui->CmdTlM);
    auto* filter = new QHBoxLayout;
    filter->addWidget(ui->Lbl1);
    filter->addSpacing(12);
    filter->addWidget(ui->Opt1[0]);
    filter->addSpacing(12);
    filter->addWidget(ui->Opt1[1]);
    filter->addWidget(ui->CboC);
    filter->addSpacing(12);
    filter->addWidget(ui->Opt1[2]);
    filter->addWidget(ui->CboT);
    filter->addStretch(1);
    // Row 0 heads each column, row 1 holds its words and takes the extra height, row 2 counts
    // them; the columns share the width equally.
    auto* columns = new QGridLayout;
    for (int k = 0; k < static_cast<int>(ui->TexL.size()); ++k) {
        columns->addWidget(ui->LblL[k], 0, k);
        columns->addWidget(ui->TexL[k], 1, k);
        columns->addWidget(ui->LblN[k], 2, k);
        columns->setColumnStretch(k, 1);
    }
    columns->setRowStretch(1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ui->LblSol, 1);
    bottom->addWidget(ui->CmdINFO);
    bottom->addWidget(ui->CmdQ);
    auto* all = new QVBoxLayout(window);
    all->addLayout(search);
    all->addLayout(filter);
    all->addLayout(columns, 1);
    all->addLayout(bottom);

    // The ids 0..2 are the Opt1 indices and also the ModeFiltre values that TimCherche_Timer casts
    // to FinderFilter.
    auto* options = new QButtonGroup(window);
    for (int i = 0; i < static_cast<int>(ui->Opt1.size()); ++i)
        options->addButton(ui->Opt1[i], i);
    QObject::connect(options, &QButtonGroup::idClicked, window,
                     [this](int index) { Opt1_Click(index); });
    // activated fires only on a user's choice, so setting the combo from code triggers no caption
    // change.
    QObject::connect(ui->CboC, &QComboBox::activated, window, [this] { CboC_Click(); });
    QObject::connect(ui->CboT, &QComboBox::activated, window, [this] { CboT_Click(); });
    QObject::connect(ui->TxtR, &QLineEdit::textChanged, window, [this] { TxtR_Change(); });
    QObject::connect(ui->CmdTlM, &QPushButton::clicked, window, [this] { CmdTlM_Click(); });
    QObject::connect(ui->Foc, &QPushButton::clicked, window, [this] { Foc_Click(); });
    QObject::connect(ui->CmdINFO, &QPushButton::clicked, window, [this] { CmdINFO_Click(); });
    QObject::connect(ui->CmdQ, &QPushButton::clicked, window, [this] { CmdQ_Click(); });
    ui_ = std::move(ui);
    return window;
}

// loads_ counts openings, so a search begun in an earlier opening can tell that it must not touch
// the controls.
void FrmLesMots::FormLoad() {
    ++loads_;
    QWidget* window = Widget();
    window->resize(kWindowWidth, kWindowHeight);
    PlaceCentred(window);
    // Filter back to all words, matching Opt1[0]. EnChargement = 1 makes letter choices ignored
    // until TimDeb_Timer clears it.
    ModeFiltre = 0;
    EnChargement = 1;
    // The search object gets the game's dictionary and the question boxes it may ask through while
    // searching.
    ExprMots.SubDico(State().Dictionnaire);
    ExprMots.SetQuestions(&questions_);
    Scheduler& scheduler = CurrentScheduler();
    // Both timers are made anew at each load and dropped in FormUnload.
    timDeb_ = scheduler.NewTimer(false, [this] { TimDeb_Timer(); });
    timCherche_ = scheduler.NewTimer(false, [this] { TimCherche_Timer(); });
    ui_->TxtR->setText(QString::fromStdString(rack_));
    // An empty rack changes no text: the button still follows the letters.
    ShowLetters();
    timDeb_->Start(kFirstSearchDelayMs);
}

// A search still waiting on its question, or one still pending on timCherche_, has shown the busy
// pointer, which it will not remove here.
bool FrmLesMots::FormUnload() {
    // The hourglass of a search that will not end here.
    if (searching_ || timCherche_->Active()) ShowBusyPointer(false);
    // TimCherche_Timer disabled the window, and it returns before re-enabling it when the window
    // closed during its question.
    SetWindowEnabled(Widget(), true);
    timDeb_.reset();
    timCherche_.reset();
    return true;
}

// Fired once per ShowFor or load: shows the window, then searches.
void FrmLesMots::TimDeb_Timer() {
    Widget()->show();
    EnChargement = 0;
    CmdTlM_Click();
}

// Clears every column and count before the delayed search, so stale results never sit beside the
// notice.
void FrmLesMots::CmdTlM_Click() {
    ui_->TxtR->setFocus();
    // Re-enabled by ShowLetters at the end of TimCherche_Timer when the box still has two letters
    // or more.
    ui_->CmdTlM->setEnabled(false);
    for (std::size_t k = 0; k < ui_->TexL.size(); ++k) {
        ui_->TexL[k]->clear();
        ui_->LblN[k]->setText(QStringLiteral("0"));
    }
    ui_->LblSol->setText(QStringLiteral("Recherche en cours..."));
    // Undone at the end of TimCherche_Timer, or by FormUnload if the window closes first.
    ShowBusyPointer(true);
    timCherche_->Start(kSearchDelayMs);
}

void FrmLesMots::Foc_Click() {
    CmdTlM_Click();
}

// Runs the search with the window disabled, then fills the eight columns and the total.
void FrmLesMots::TimCherche_Timer() {
    if (searching_) {
        // Asked again while the last search waits on its question: after it.
        timCherche_->Start(kSearchDelayMs);
        return;
    }
    // This opening's number, compared after the search to detect a close and reopen during it.
    const int load = loads_;
    SetWindowEnabled(Widget(), false);
    std::string letters = ui_->TxtR->text().toStdString(); // the search moves its jokers
    searching_ = true;
    // found goes to columns.Total for the summary line.
    const std::int32_t found = ExprMots.SubCombinaisons(letters);
    searching_ = false;
    // The search may ask a question, during which the window may be closed, and opened again.
    if (!Loaded() || load != loads_) return;

    // For every filter but EndsWith the letter comes from CboC, including the all-words filter.
    const auto filter = static_cast<FinderFilter>(ModeFiltre);
    const QComboBox* letter = filter == FinderFilter::EndsWith ? ui_->CboT : ui_->CboC;
    // The combo entries are single letters A to Z, so front() is the chosen letter.
    FinderColumns columns(filter, letter->currentText().toLatin1().front());
    // The search's words are numbered from 1 to SubEntierMot inclusive.
    for (std::int32_t i = 1; i <= ExprMots.SubEntierMot(); ++i)
        columns.Add(ExprMots.GetMot(i));
    for (std::size_t length = FinderColumns::kShortest; length <= FinderColumns::kLongest;
         ++length) {
        // Column(length) is length - 2, so length 2 fills TexL[0] and length 9 fills TexL[7].
        ui_->TexL[Column(length)]->setPlainText(QString::fromStdString(columns.Text(length)));
        ui_->LblN[Column(length)]->setText(QString::number(columns.Count(length)));
    }
    ui_->LblSol->setText(QString::fromStdString(SolutionsText(columns.Total(found))));

    SetWindowEnabled(Widget(), true);
    // Brings CmdTlM back by the current letter count.
    ShowLetters();
    ShowBusyPointer(false);
}

// Only records the filter and updates the controls; the columns keep their words until the next
// search.
void FrmLesMots::Opt1_Click(int index) {
    ui_->Foc->setFocus();
    ModeFiltre = static_cast<std::uint8_t>(index);
    // Only the combo of the chosen filter is usable: index 1 enables CboC, index 2 CboT, and index
    // 0 neither.
    ui_->CboC->setEnabled(index == 1);
    ui_->CboT->setEnabled(index == 2);
    ShowFilterCaption(index);
}

// Skipped during loading; otherwise only the caption changes to show the new letter.
void FrmLesMots::CboC_Click() {
    if (EnChargement == 1) return;
    ui_->Foc->setFocus();
    ShowFilterCaption(1);
}

void FrmLesMots::CboT_Click() {
    if (EnChargement == 1) return;
    ui_->Foc->setFocus();
    ShowFilterCaption(2);
}

// Caption of CmdTlM by filter: 0 gives all words, and 1 with E chosen names E as the starting
// letter.
void FrmLesMots::ShowFilterCaption(int filter) {
    QString caption = QStringLiteral("Tous  les  mots  possibles");
    if (filter == 1)
        caption = QStringLiteral("Mots commençant par ''%1''").arg(ui_->CboC->currentText());
    else if (filter == 2)
        caption = QStringLiteral("Mots  finissant  par   ''%1''").arg(ui_->CboT->currentText());
    ui_->CmdTlM->setText(caption);
}

// The box is checked against the 9-letter and 2-joker limits; when CleanBoxText returns true, the
// count and button are left alone.
void FrmLesMots::TxtR_Change() {
    if (CleanBoxText(ui_->TxtR, kMaxLetters, kMaxJokers)) return;
    ShowLetters();
}

// Two letters at least make a search: "AB?" counts 3 and enables CmdTlM, "A" counts 1 and disables
// it.
void FrmLesMots::ShowLetters() {
    const qsizetype count = ui_->TxtR->text().size();
    ui_->CmdTlM->setEnabled(count >= 2);
    ui_->LblLen->setText(QString::number(count));
}

void FrmLesMots::CmdINFO_Click() {
    ui_->Foc->setFocus();
    const ProgramState& s = State();
    const std::string& br = s.SautLigne;
    // SautLigne is the program's line break, so the box shows three lines with a blank one
    // between.
    MsgBox("Utilitaire pour rechercher tous les mots pouvant être formés      " + br +
               "à partir des lettres d'un autre mot (de deux à neuf lettres)." + br + br +
               "Vous pouvez utiliser le caractère '' ? '' en guise de joker.",
           kBoxInformation, s.TitreJeu);
}

// Same path as the title-bar close: through Unload to FormUnload.
void FrmLesMots::CmdQ_Click() {
    Unload();
}
