/*
 * Two hidden pages on the side panel. On the definition page a typed word of up to 12 letters is
 * looked up by ShowRecordDefinition, which reports back through this object's LblDef, LblResult,
 * LblNumLigne and ShowCmdVerifInternet. On the web page a word of up to 15 letters opens on the
 * word-check or encyclopedia site. Every web opening goes through OpenLater, which builds the
 * address and arms timInternet_; 200 ms later TimInternet_Timer focuses the visible page and opens
 * it. Both site addresses are read from the settings once, at construction.
 */
#include "wordtools/LookUpPanel.h"

#include "common/ProgramState.h"
#include "common/qt/HiddenSettings.h"
#include "common/qt/PlainText.h"
#include "common/qt/UrlOpener.h"
#include "game/RecordDefinition.h"
#include "settings/SettingsStore.h"
#include "wordtools/LookUpAddress.h"
#include "wordtools/TypedText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Longest word on the definition page, for both the box and its TypedWordBox.
constexpr std::size_t kDefinitionWordLength = 12;
constexpr std::size_t kWebWordLength = 15;
constexpr int kOpenDelayMs = 200;
// Ending of a message that reports a missing word; only such a message is shown under the word.
constexpr std::string_view kMissing = "n'existe pas.";

QWidget* NewPage(QWidget* sidePanel) {
    auto* page = new QWidget(sidePanel);
    // The page takes the focus after a button, so that no button keeps it.
    page->setFocusPolicy(Qt::ClickFocus);
    page->hide();
    return page;
}

QLabel* Heading(const QString& text) {
    QLabel* label = PlainLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A web look-up button's caption, in two lines: `shipped` names the site that the game's own
// address `shippedBase` opens; `chosen` says what the button does on a site the player chose.
QString LookUpCaption(const std::string& base, const char* shippedBase, const std::string& shipped,
                      const std::string& chosen) {
    // An exact string match with the game's own address picks the site's name; any other base gets
    // the generic caption.
    return ShownText(base == shippedBase ? shipped : chosen);
}

QLineEdit* WordBox(std::size_t maxLength) {
    auto* box = new QLineEdit;
    box->setMaxLength(static_cast<int>(maxLength));
    QFont font = box->font();
    font.setPointSize(font.pointSize() + 2);
    font.setBold(true);
    box->setFont(font);
    return box;
}

} // namespace

// Parented to the side panel, so it goes with it. The two site addresses are read from the
// settings only here, so later changes reach the buttons only in a new panel.
LookUpPanel::LookUpPanel(QWidget* sidePanel, std::function<void(const std::string&)> lblDef)
    : QObject(sidePanel), lblDef_(std::move(lblDef)), adresse1_(WordCheckAddress(Settings())),
      adresse2_(EncyclopediaAddress(Settings())),
      timInternet_(CurrentScheduler().NewTimer(false, [this] { TimInternet_Timer(); })) {
    BuildDefinitionPage(sidePanel);
    BuildWebPage(sidePanel);
}

LookUpPanel::~LookUpPanel() = default;

void LookUpPanel::BuildDefinitionPage(QWidget* sidePanel) {
    ui_.PicRecherche = NewPage(sidePanel);
    ui_.T1 = WordBox(kDefinitionWordLength);
    t1Typed_ = new TypedWordBox(ui_.T1, kDefinitionWordLength);
    ui_.LblN = PlainLabel(QStringLiteral("0"));
    // Wide enough for a three-digit count.
    ui_.LblN->setMinimumWidth(ui_.LblN->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    ui_.LblN->setAlignment(Qt::AlignCenter);
    ui_.CmdChercheDef = new QPushButton(QStringLiteral(" Rechercher"));
    ui_.CmdChercheDef->setToolTip(QStringLiteral("Rechercher un mot et sa définition"));
    ui_.LblResult = PlainLabel(QString());
    ui_.LblResult->setWordWrap(true);
    ui_.LblResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui_.LblResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ui_.LblNumLigne = PlainLabel(QString());
    ui_.LblNumLigne->setAlignment(Qt::AlignRight);
    ui_.LblNumLigne->setToolTip(QStringLiteral("Numéro de la définition"));
    ui_.LblNumLigne->setStyleSheet(QStringLiteral("color: gray;"));
    ui_.CmdVerifInternet =
        new QPushButton(QStringLiteral("Vérifier la validité du mot sur internet"));
    ui_.CmdVerifInternet->setToolTip(QStringLiteral("Vérifier sur internet si le mot est valide"));
    // Shown only through ShowCmdVerifInternet during a look-up, and hidden again by each edit of
    // T1.
    ui_.CmdVerifInternet->hide();

    auto* word = new QHBoxLayout;
    word->addWidget(ui_.T1, 1);
    word->addWidget(ui_.LblN);
    word->addWidget(ui_.CmdChercheDef);
    auto* page = new QVBoxLayout(ui_.PicRecherche);
    page->addWidget(Heading(QStringLiteral("Définition d'un mot")));
    page->addLayout(word);
    page->addWidget(ui_.LblResult);
    page->addWidget(ui_.CmdVerifInternet);
    page->addStretch(1);
    page->addWidget(ui_.LblNumLigne);

    connect(ui_.T1, &QLineEdit::textChanged, this, [this] { T1_Change(); });
    // Enter looks the word up once it has two letters, as the window's default button would.
    connect(ui_.T1, &QLineEdit::returnPressed, this, [this] {
        if (ui_.T1->text().size() >= 2) CmdChercheDef_Click();
    });
    connect(ui_.CmdChercheDef, &QPushButton::clicked, this, [this] { CmdChercheDef_Click(); });
    connect(ui_.CmdVerifInternet, &QPushButton::clicked, this,
            [this] { CmdVerifInternet_Click(); });
}

void LookUpPanel::BuildWebPage(QWidget* sidePanel) {
    ui_.PicInternet = NewPage(sidePanel);
    ui_.TxtMot = WordBox(kWebWordLength);
    txtMotTyped_ = new TypedWordBox(ui_.TxtMot, kWebWordLength);
    const std::string& br = State().SautLigne;
    const std::string chosen = br + "(site choisi dans les réglages)";
    ui_.CmdCherche1 = new QPushButton(
        LookUpCaption(adresse1_, kDefaultAdresseValidite,
                      "Rechercher dans le Wiktionnaire" + br + "(le dictionnaire en ligne)",
                      "Vérifier la validité du mot" + chosen));
    ui_.CmdCherche2 =
        new QPushButton(LookUpCaption(adresse2_, kDefaultAdresseEncyclopedie,
                                      "Rechercher sur Wikipedia" + br + "(l'encyclopédie en ligne)",
                                      "Rechercher dans l'encyclopédie" + chosen));
    for (QPushButton* button : {ui_.CmdCherche1, ui_.CmdCherche2}) {
        button->setEnabled(false);
        button->setMinimumHeight(2 * button->fontMetrics().height() + 16);
    }

    auto* page = new QVBoxLayout(ui_.PicInternet);
    page->addWidget(Heading(QStringLiteral("Chercher un mot sur internet")));
    page->addWidget(ui_.TxtMot);
    page->addWidget(ui_.CmdCherche1);
    page->addWidget(ui_.CmdCherche2);
    page->addStretch(1);

    connect(ui_.TxtMot, &QLineEdit::textChanged, this, [this] { TxtMot_Change(); });
    connect(ui_.CmdCherche1, &QPushButton::clicked, this, [this] { CmdCherche1_Click(); });
    connect(ui_.CmdCherche2, &QPushButton::clicked, this, [this] { CmdCherche2_Click(); });
}

// Clearing T1 runs T1_Change, which resets the counter and the buttons.
void LookUpPanel::DefinitionTabOpened() {
    ClearResult();
    ui_.T1->clear();
    ui_.T1->setFocus();
}

void LookUpPanel::WebTabOpened() {
    ui_.TxtMot->clear();
    ui_.TxtMot->setFocus();
}

// After each edit, the count and the look-up button follow the new text, and any result or
// web-check button left from the last word goes.
void LookUpPanel::T1_Change() {
    if (t1Typed_->Clean()) return;
    const int length = static_cast<int>(ui_.T1->text().size());
    ui_.LblN->setText(QString::number(length));
    // Two letters at least: "LA" enables the look-up, "L" does not.
    ui_.CmdChercheDef->setEnabled(length >= 2);
    ui_.CmdVerifInternet->hide();
    ClearResult();
}

// The word goes to ShowRecordDefinition through s.MotDef, with this panel as the receiver of its
// results. The QPointer tells whether the panel still exists when that call returns, since a box
// it shows may let the board close.
void LookUpPanel::CmdChercheDef_Click() {
    ui_.PicRecherche->setFocus();
    ClearResult();
    ProgramState& s = State();
    // The message may still hold another word's miss, which is no answer for this one.
    s.Message.clear();
    s.MotDef = ui_.T1->text().toStdString();
    const QPointer<LookUpPanel> alive(this);
    ShowRecordDefinition(State(),
                         *this); // may report an internal error in a box, while the board may close
    if (!alive) return;
    // A miss is shown one line below the top; any other message is cleared unshown.
    if (s.Message.ends_with(kMissing)) LblResult(s.SautLigne + s.Message);
    s.Message.clear();
    ui_.T1->setFocus();
}

// Checks on the word-check site the word last typed on the definition page, as TypedWordBox holds
// it.
void LookUpPanel::CmdVerifInternet_Click() {
    OpenLater(adresse1_, t1Typed_->Typed());
}

// Both site buttons need two letters at least.
void LookUpPanel::TxtMot_Change() {
    if (txtMotTyped_->Clean()) return;
    const bool word = ui_.TxtMot->text().size() >= 2;
    ui_.CmdCherche1->setEnabled(word);
    ui_.CmdCherche2->setEnabled(word);
}

void LookUpPanel::CmdCherche1_Click() {
    OpenLater(adresse1_, txtMotTyped_->Typed());
}

void LookUpPanel::CmdCherche2_Click() {
    OpenLater(adresse2_, txtMotTyped_->Typed());
}

// The address is built now; a second call before the timer fires replaces it, so only the last one
// opens.
void LookUpPanel::OpenLater(const std::string& base, const QString& word) {
    adresseWeb_ = LookUpAddress(base, word);
    timInternet_->Start(kOpenDelayMs);
}

// The address is copied and cleared before opening, so a later firing cannot reopen it.
void LookUpPanel::TimInternet_Timer() {
    const QUrl address = adresseWeb_;
    adresseWeb_.clear();
    // A hidden web page means the definition page's check button asked, so that page takes the
    // focus.
    QWidget* page = ui_.PicInternet->isHidden() ? ui_.PicRecherche : ui_.PicInternet;
    page->setFocus();
    OpenUrl(address, page);
}

void LookUpPanel::ClearResult() {
    ui_.LblResult->clear();
    ui_.LblNumLigne->clear();
}

// Does nothing when no callback was given at construction.
void LookUpPanel::LblDef(const std::string& caption) {
    if (lblDef_) lblDef_(caption);
}

void LookUpPanel::LblResult(const std::string& caption) {
    ui_.LblResult->setText(ShownText(caption));
}

void LookUpPanel::LblNumLigne(const std::string& caption) {
    ui_.LblNumLigne->setText(ShownText(caption));
}

void LookUpPanel::ShowCmdVerifInternet() {
    ui_.CmdVerifInternet->show();
}

// True while the definition page is shown inside its window, whether or not the window itself is
// on screen.
bool LookUpPanel::LookUpPanelVisible() const {
    return ui_.PicRecherche->isVisibleTo(ui_.PicRecherche->window());
}
