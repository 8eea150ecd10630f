/*
 * Word-list window with three pages in one grid cell: the hard letters of kHardLetters with the
 * short words holding each, and two read-only pages of two- and three-letter words with
 * definitions. Loading places the window and sets ListMotsOuvert. 500 ms later TimDeb_Timer fills
 * the definition pages from State().LignesM23, picks the first hard letter and shows the window. A
 * second letter chosen in Cbo1 narrows the current letter's list through WordsWithLetter. The
 * chosen page and letter buttons are disabled and styled as chosen. Unloading clears the flag and
 * runs the onClosed_ callback once.
 */
#include "wordtools/FrmListMots.h"

#include "common/ProgramState.h"
#include "common/qt/FormDialog.h"
#include "common/qt/OffAreaButton.h"
#include "common/qt/PlainText.h"
#include "common/qt/Twips.h"
#include "lexicon/HardLetterLists.h"
#include "lexicon/ShortWordEntries.h"
#include "startup/Placement.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace {

// Delay before the pages are filled and the window is shown.
constexpr int kShowDelayMs = 500;
constexpr int kWindowWidth = 660;
constexpr int kWindowHeight = 540;
// LblRech's text is kSearchStart, the blank kSearchGap, then the rest. LblLet is placed over the
// gap by measuring these two strings.
const QString kSearchStart = QStringLiteral("Chercher les mots contenant la lettre");
const QString kSearchGap = QStringLiteral("       ");

// A definition page takes no key and no click: a key sends the focus to the window's focus
// button, a click puts the page back at its start.
class PageInput : public QObject {
public:
    // Parented to the page, so it goes with it. The viewport gets the filter too because mouse
    // events reach it, not the page itself.
    PageInput(QPlainTextEdit* page, std::function<void()> onKey, std::function<void()> onClick)
        : QObject(page), onKey_(std::move(onKey)), onClick_(std::move(onClick)) {
        page->installEventFilter(this);
        page->viewport()->installEventFilter(this);
    }

protected:
    // A key press is consumed after onKey runs, so it never reaches the page; a release runs
    // onClick and is then passed on.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            onKey_();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) onClick_();
        return false;
    }

private:
    std::function<void()> onKey_;
    std::function<void()> onClick_;
};

// Starts hidden; ShowPage shows it when its page is chosen.
QPlainTextEdit* DefinitionPage() {
    auto* page = new QPlainTextEdit;
    page->setReadOnly(true);
    page->hide();
    return page;
}

} // namespace

// Each call replaces onClosed_; an open window is only brought forward and keeps its page.
void FrmListMots::Show(std::function<void()> onClosed) {
    onClosed_ = std::move(onClosed);
    if (!Loaded()) {
        Load();
        return;
    }
    Widget()->raise();
    Widget()->activateWindow();
}

// Builds the three pages, the page buttons and the search row, and connects them to their
// handlers. ui_ is set only at the end.
QWidget* FrmListMots::BuildControls() {
    auto* window =
        new FormDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QStringLiteral("Les dures à placer"));
    // The page and the letter shown are the disabled buttons: they read as chosen, not greyed.
    window->setObjectName(QStringLiteral("FrmListMots"));
    // Scoped by object names, so only the page and hard-letter buttons of this window get the
    // chosen look.
    window->setStyleSheet(QStringLiteral(
        "#FrmListMots QPushButton#CmdL:disabled, #FrmListMots QPushButton#CmdDure:disabled {"
        " color: #7a1f1f; background: #f6e7c8; border: 1px solid #b08d57; border-radius: 3px;"
        " font-weight: bold; }"));
    window->onClose = [this] { Unload(); };

    auto ui = std::make_unique<Controls>();
    ui->Foc = AddOffAreaButton(window, QStringLiteral("Foc"));
    // Index i shows page i + 1 through CmdL_Click.
    ui->CmdL = {new QPushButton(QStringLiteral("Les lettres dures à placer")),
                new QPushButton(QStringLiteral("Mots de 2 lettres + déf.")),
                new QPushButton(QStringLiteral("Mots de 3 lettres + déf."))};
    for (QPushButton* page : ui->CmdL) {
        page->setObjectName(QStringLiteral("CmdL"));
        page->setFixedHeight(30);
    }
    // Page 1 is the one visible at first, since only the two definition pages start hidden.
    ui->CmdL[0]->setEnabled(false);
    ui->PageDures = new QWidget;
    for (std::size_t i = 0; i < ui->CmdDure.size(); ++i) {
        // Seven buttons, one for each of kHardLetters[0..6]; the button's index is the letter's
        // index for CmdDure_Click.
        ui->CmdDure[i] = new QPushButton(QString(QChar(kHardLetters[i])));
        ui->CmdDure[i]->setObjectName(QStringLiteral("CmdDure"));
        ui->CmdDure[i]->setFixedSize(44, 36);
    }
    ui->LST = new QListWidget;
    // Words run down and wrap into further columns, laid out again when the list is resized.
    ui->LST->setFlow(QListView::TopToBottom);
    ui->LST->setWrapping(true);
    ui->LST->setResizeMode(QListView::Adjust);
    ui->LST->setUniformItemSizes(true);
    ui->LST->setSpacing(3);
    QFont words = ui->LST->font();
    words.setPointSize(words.pointSize() + 2);
    ui->LST->setFont(words);
    ui->LblRech = PlainLabel(kSearchStart + kSearchGap + QStringLiteral("et la lettre"));
    ui->LblLet = PlainLabel(QString(QChar(kHardLetters[0])));
    ui->LblLet->setParent(ui->LblRech);
    ui->LblLet->setAlignment(Qt::AlignCenter);
    QFont bold = ui->LblLet->font();
    bold.setBold(true);
    ui->LblLet->setFont(bold);
    // The letter stands in the gap of the sentence.
    const QFontMetrics metrics = ui->LblRech->fontMetrics();
    // x is the width of kSearchStart, and the width is that of kSearchGap, so the bold letter sits
    // inside the blank of the sentence.
    ui->LblLet->setGeometry(metrics.horizontalAdvance(kSearchStart), 0,
                            metrics.horizontalAdvance(kSearchGap),
                            ui->LblRech->sizeHint().height());
    ui->Cbo1 = new QComboBox;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        ui->Cbo1->addItem(QStringLiteral(" ") + QChar(letter));
    ui->CmdCherche = new QPushButton(QStringLiteral("Chercher"));
    ui->Txt2L = DefinitionPage();
    ui->Txt3L = DefinitionPage();
    ui->CmdAnnule = new QPushButton(QStringLiteral("Fermer"));

    auto* pages = new QHBoxLayout;
    for (QPushButton* page : ui->CmdL)
        pages->addWidget(page, 1);
    auto* letters = new QHBoxLayout;
    for (QPushButton* letter : ui->CmdDure)
        letters->addWidget(letter);
    letters->addStretch(1);
    auto* search = new QHBoxLayout;
    search->addWidget(ui->LblRech, 0, Qt::AlignVCenter);
    search->addWidget(ui->Cbo1);
    search->addStretch(1);
    search->addWidget(ui->CmdCherche);
    auto* dures = new QVBoxLayout(ui->PageDures);
    dures->setContentsMargins(0, 0, 0, 0);
    dures->addLayout(letters);
    dures->addWidget(ui->LST, 1);
    dures->addLayout(search);
    // The three pages share one place.
    auto* shown = new QGridLayout;
    for (QWidget* page :
         {ui->PageDures, static_cast<QWidget*>(ui->Txt2L), static_cast<QWidget*>(ui->Txt3L)})
        shown->addWidget(page, 0, 0);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(ui->CmdAnnule);
    auto* all = new QVBoxLayout(window);
    all->addLayout(pages);
    all->addLayout(shown, 1);
    all->addLayout(bottom);

    for (int i = 0; i < static_cast<int>(ui->CmdL.size()); ++i)
        QObject::connect(ui->CmdL[i], &QPushButton::clicked, window,
                         [this, i] { CmdL_Click(i + 1); });
    for (int i = 0; i < static_cast<int>(ui->CmdDure.size()); ++i)
        QObject::connect(ui->CmdDure[i], &QPushButton::clicked, window,
                         [this, i] { CmdDure_Click(i); });
    QObject::connect(ui->Cbo1, &QComboBox::activated, window, [this] { Cbo1_Click(); });
    QObject::connect(ui->CmdCherche, &QPushButton::clicked, window, [this] { CmdCherche_Click(); });
    QObject::connect(ui->CmdAnnule, &QPushButton::clicked, window, [this] { CmdAnnule_Click(); });
    QObject::connect(ui->Foc, &QPushButton::clicked, window, [this] { Foc_Click(); });
    // Keys on a definition page send the focus to Foc; a click rewinds the page through RestPage.
    for (QPlainTextEdit* page : {ui->Txt2L, ui->Txt3L})
        new PageInput(
            page, [this] { ui_->Foc->setFocus(); }, [this, page] { RestPage(page); });
    ui_ = std::move(ui);
    return window;
}

void FrmListMots::FormLoad() {
    QWidget* window = Widget();
    window->resize(kWindowWidth, kWindowHeight);
    // The offset is a third of the screen height the window leaves free, in twips: with 12000 free
    // out of 15000 and a window of 3000, it is 4000.
    PlaceAcrossCentre(window, (ScreenHeightTwips() - WindowHeightTwips(window)) / 3);
    // Set while the window is loaded; FormUnload puts it back to 0.
    State().ListMotsOuvert = 1;
    timDeb_ = CurrentScheduler().NewTimer(false, [this] { TimDeb_Timer(); });
    timDeb_->Start(kShowDelayMs);
}

bool FrmListMots::FormUnload() {
    timDeb_.reset();
    State().ListMotsOuvert = 0;
    // onClosed_ is emptied before the call, so a callback that calls Show again keeps its new
    // callback, and a later unload runs nothing twice.
    const std::function<void()> closed = std::exchange(onClosed_, {});
    if (closed) closed();
    return true;
}

// CmdDure_Click(0) runs while the window is still hidden, so it skips its focus step; the window
// shows only once the lists are filled.
void FrmListMots::TimDeb_Timer() {
    const ShortWordPages pages = BuildShortWordPages(State().LignesM23);
    ui_->Txt2L->setPlainText(QString::fromStdString(pages.twoLetters));
    ui_->Txt3L->setPlainText(QString::fromStdString(pages.threeLetters));
    CmdDure_Click(0);
    Widget()->show();
}

// index is 1..3. For page 1 the hard-letter list is rebuilt, and CmdDure_Click's title replaces
// the caption ShowPage set.
void FrmListMots::CmdL_Click(int index) {
    static const std::array<QString, 3> captions = {
        QStringLiteral("Les lettres dures à placer"),
        QStringLiteral("Les mots de deux lettres et leur définition"),
        QStringLiteral("Les mots de trois lettres et leur définition")};
    ShowPage(index, captions[static_cast<std::size_t>(index - 1)]);
    if (index == 1) CmdDure_Click(0);
    ui_->Foc->setFocus();
}

// Exactly one page and one enabled-state change per button: the button of page index is disabled,
// the others enabled.
void FrmListMots::ShowPage(int index, const QString& caption) {
    Widget()->setWindowTitle(caption);
    for (int i = 0; i < static_cast<int>(ui_->CmdL.size()); ++i)
        ui_->CmdL[i]->setEnabled(i + 1 != index);
    ui_->PageDures->setVisible(index == 1);
    ui_->Txt2L->setVisible(index == 2);
    ui_->Txt3L->setVisible(index == 3);
}

// Makes hard letter index the current one: its button is bolded and disabled, the rest re-enabled,
// and the label, title and list follow.
void FrmListMots::CmdDure_Click(int index) {
    ui_->LST->clear();
    // Focus moves only once the window is shown; TimDeb_Timer calls this before showing it.
    if (Widget()->isVisible()) ui_->Foc->setFocus();
    for (int i = 0; i < static_cast<int>(ui_->CmdDure.size()); ++i) {
        QPushButton* button = ui_->CmdDure[i];
        QFont font = button->font();
        font.setBold(i == index);
        button->setFont(font);
        button->setEnabled(i != index);
    }
    dure_ = static_cast<std::size_t>(index);
    const QChar letter(kHardLetters[*dure_]);
    ui_->LblLet->setText(letter);
    Widget()->setWindowTitle(
        QStringLiteral("Les mots courts avec la lettre  '' %1 ''").arg(letter));
    // ListeDures holds the full list for this letter, which CmdCherche_Click filters again from
    // scratch.
    ListeDures = HardLetterWords(*dure_);
    ShowWords(ListeDures);
    // A new letter makes a new search possible with the same second letter.
    ui_->CmdCherche->setEnabled(true);
}

// Any choice re-enables the search, which CmdCherche_Click disables after running.
void FrmListMots::Cbo1_Click() {
    ui_->CmdCherche->setEnabled(true);
}

// The list is re-read from dure_ each time, so earlier searches do not narrow later ones; with no
// letter chosen yet the result is empty and the list reads "Aucun mot trouvé.".
void FrmListMots::CmdCherche_Click() {
    ui_->Foc->setFocus();
    ui_->LST->clear();
    ListeDures = dure_ ? HardLetterWords(*dure_) : std::vector<std::string>{};
    // The letter of " A" .. " Z".
    const char second = static_cast<char>('A' + ui_->Cbo1->currentIndex());
    const std::vector<std::string> found = WordsWithLetter(ListeDures, second);
    if (found.empty())
        ui_->LST->addItem(QStringLiteral("Aucun mot trouvé."));
    else
        ShowWords(found);
    ui_->CmdCherche->setEnabled(false);
}

// Appends in order; callers clear the list first.
void FrmListMots::ShowWords(const std::vector<std::string>& words) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(words.size()));
    for (const std::string& word : words)
        items.append(QString::fromStdString(word));
    ui_->LST->addItems(items);
}

// Moves the cursor to the start, which also scrolls back to the page's first line.
void FrmListMots::RestPage(QPlainTextEdit* page) {
    page->moveCursor(QTextCursor::Start);
    ui_->Foc->setFocus();
}

void FrmListMots::CmdAnnule_Click() {
    Unload();
}

// Foc's click closes the window, just as CmdAnnule does.
void FrmListMots::Foc_Click() {
    Unload();
}
