/*
 * Builds and drives the frameless loading window. Its controls are laid out in twips on one frame.
 * FormLoad sizes and places the window, resets some choices in the shared state, unloads Frm10Init
 * and starts a chain of timers. TimTest shows the window, Tim1a9 builds the dictionary with this
 * window receiving its progress, Tim23 and TimP read the M23 lines and the word list, and TimFin
 * loads the screen-size window and unloads this one. LblInfo2 and LblCharge are the progress
 * calls; they do nothing once the controls are gone.
 */
#include "startup/Frm11Dem.h"

#include "common/LeadingNumber.h"
#include "common/ProgramState.h"
#include "common/Scheduler.h"
#include "common/qt/FormDialog.h"
#include "common/qt/HiddenSettings.h"
#include "common/qt/MousePointer.h"
#include "common/qt/Twips.h"
#include "common/qt/WindowDrag.h"
#include "game/DictionaryFacts.h"
#include "settings/SettingsStore.h"
#include "startup/Placement.h"
#include "startup/RequiredResource.h"
#include "startup/StartupPictures.h"
#include "startup/StartupWindows.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace {

constexpr int kFrameWidth = 7200;
constexpr int kFrameHeight = 4500;
// The progress bar's track, under the progress text and as wide.
constexpr int kProgressLeft = 360;
// 6480 = 7200 − 2 × 360: the bar keeps the same 360-twip margin on both sides of the frame, like
// the info label placed at the same left with the same width.
constexpr int kProgressWidth = 6480;
constexpr int kProgressHeight = 180;
constexpr int kProgressTop = 3480;

// A pointSize of 0 keeps the inherited size. Bold is always set, so false clears any bold the
// label would inherit.
QLabel* AddLabel(QWidget* parent, const QString& text, int left, int top, int width, int height,
                 int pointSize = 0, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    SetGeometryTwips(label, left, top, width, height);
    QFont font = label->font();
    if (pointSize) font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

bool Frm11Dem::NewVersionShown(QDate date) {
    // True only for months 1 to 9 of the one year tested: a date in October of that year gives
    // month 10 and false, as does any date in another year.
    return date.year() == 2022 && date.month() >= 1 && date.month() <= 9;
}

QWidget* Frm11Dem::BuildControls() {
    auto* window = new FormDialog(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->setWindowTitle(QString::fromStdString(State().TitreJeu));
    // Scoped by name: a message box shown over the window must keep its own look.
    window->setObjectName(QStringLiteral("Frm11Dem"));
    // Each selector names an object, so "#FraLoad > QLabel" reaches only the labels that are
    // direct children of the frame, and the bar's colours reach only ImgProgress.
    window->setStyleSheet(QStringLiteral("#Frm11Dem { background: #0b2233; }"
                                         "#FraLoad { background: #12324a; }"
                                         "#FraLoad > QLabel { color: #fff8e1; }"
                                         "#ImgProgress { background: #0b2233; border: 1px solid "
                                         "#5d7f95; border-radius: 3px; }"
                                         "#ImgProgress::chunk { background: qlineargradient(x1:0, "
                                         "y1:0, x2:1, y2:0, stop:0 #ffe082, stop:1 #ff8f00); }"));
    auto* frame = new QFrame(window);
    frame->setObjectName(QStringLiteral("FraLoad"));
    SetGeometryTwips(frame, 0, 0, kFrameWidth, kFrameHeight);

    auto ui = std::make_unique<Controls>();
    ui->FraLoad = frame;
    ui->ImgFond = new QLabel(frame);
    ui->ImgLogo = new QLabel(frame);
    SetGeometryTwips(ui->ImgLogo, 360, 360, 3000, 900);
    ui->Lbl11 = AddLabel(frame, QStringLiteral("Jeu de carrelix"), 360, 1500, 4800, 600, 18, true);
    ui->LblVer = AddLabel(frame, QString(), 360, 2100, 4800, 360);
    ui->LblV1 = AddLabel(frame, QStringLiteral("Nouvelle"), 5160, 1680, 1800, 300, 0, true);
    ui->LblV2 = AddLabel(frame, QStringLiteral("version 2022"), 5160, 1980, 1800, 300, 0, true);
    ui->LblV1->hide();
    ui->LblV2->hide();
    ui->LblInfo2 = AddLabel(frame, QStringLiteral("Initialisation"), 360, 3060, 6480, 360);
    ui->ImgProgress = new QProgressBar(frame);
    ui->ImgProgress->setObjectName(QStringLiteral("ImgProgress"));
    ui->ImgProgress->setTextVisible(false);
    SetGeometryTwips(ui->ImgProgress, kProgressLeft, kProgressTop, kProgressWidth, kProgressHeight);
    ui->LblCharge = AddLabel(frame, QStringLiteral("0 %"), 360, 3780, 2400, 360, 0, true);
    // Lowered so that the background picture, made first, sits under every other child of the
    // frame.
    ui->ImgFond->lower();

    ui->TimTest = AddTimer(window, [this] { TimTest_Timer(); });
    ui->Tim1a9 = AddTimer(window, [this] { Tim1a9_Timer(); });
    ui->Tim23 = AddTimer(window, [this] { Tim23_Timer(); });
    ui->TimP = AddTimer(window, [this] { TimP_Timer(); });
    ui->TimFin = AddTimer(window, [this] { TimFin_Timer(); });
    MakeWindowDragHandle(ui->ImgLogo);
    ui_ = std::move(ui);
    return window;
}

void Frm11Dem::FormLoad() {
    ProgramState& s = State();
    QWidget* window = Widget();
    // The window is 45 twips wider and taller than the frame, which sits at 0,0, so the margin
    // shows only on the right and bottom.
    window->resize(TwipsToPixels(kFrameWidth + 45), TwipsToPixels(kFrameHeight + 45));
    PlaceAcrossCentre(window,
                      UpperThirdTopTwips(ScreenHeightTwips(), WindowHeightTwips(window), 500));
    ui_->LblVer->setText(QString::fromStdString("Version programme n° " + s.NumVersion));
    s.AdresseSite = SiteAddress(Settings());
    s.EcranTropPetit = 0;
    s.EcranReduit = 0;
    s.ChoixJokers = 0;
    s.ChoixPioche = 0;
    // Frm10Init is unloaded only from here, after its last timer has loaded this window.
    Windows().Frm10Init.Unload();
    SetGeometryTwips(ui_->ImgFond, 0, 0, kFrameWidth, kFrameHeight);
    ShowPicture(ui_->ImgFond, BackgroundPicture, Qt::IgnoreAspectRatio);
    ShowPicture(ui_->ImgLogo, LogoPicture);
    // The busy pointer stays until FormUnload turns it off, so it covers the whole chain of
    // loading steps.
    ShowBusyPointer(true);
    LblCharge("0 %");
    ui_->TimTest->Start(100);
}

bool Frm11Dem::FormUnload() {
    ShowBusyPointer(false);
    return true;
}

void Frm11Dem::TimTest_Timer() {
    Widget()->show();
    // The window is shown before the dictionary starts loading, so its progress can be seen.
    ui_->Tim1a9->Start(100);
    if (NewVersionShown(QDate::currentDate())) {
        ui_->LblV1->show();
        ui_->LblV2->show();
    }
}

void Frm11Dem::Tim1a9_Timer() {
    ui_->LblInfo2->setText(QStringLiteral("Initialisation"));
    // The dictionary loads its list itself; never build it from a missing one.
    RequiredResource("DICTIONNAIRE2A12", 102);
    ProgramState& s = State();
    // This window is handed to the dictionary as its progress, so the dictionary's reports update
    // the label and the bar through LblInfo2 and LblCharge.
    auto dico = std::make_shared<ClsDico>(this);
    dico->SetReportsFailures(s.ReportsLoadFailures());
    s.Dictionnaire = dico;
    dico->DictionaryOrg();
    KeepDictionary(s, std::move(dico));
    ui_->Tim23->Start(20);
}

void Frm11Dem::Tim23_Timer() {
    State().LignesM23 = TextLines::View(RequiredResource("M23", 116));
    // 98 % once the two- and three-letter lines are read; TimP sets 100 % before reading the word
    // list, and TimFin then waits longer before handing over.
    LblCharge("98 %");
    ui_->TimP->Start(20);
}

void Frm11Dem::TimP_Timer() {
    LblCharge("100 %");
    // The same resource that Tim1a9 checked before the dictionary was built, here viewed as plain
    // lines for the word list.
    State().ListeMots = TextLines::View(RequiredResource("DICTIONNAIRE2A12", 102));
    ui_->TimFin->Start(500);
}

void Frm11Dem::TimFin_Timer() {
    Windows().FrmEcranResol.Load();
    // The next window is loaded before this one unloads; the unload runs FormUnload, which
    // restores the pointer.
    Unload();
}

void Frm11Dem::LblInfo2(const std::string& caption) {
    // ui_ is null once the window is unloaded, so a report from the dictionary that arrives late
    // is dropped.
    if (ui_) ui_->LblInfo2->setText(QString::fromStdString(caption));
}

// The number LeadingNumber takes from the caption is clamped to 0..100, the bar's default range:
// "98 %" shows that text and puts the bar at 98.
void Frm11Dem::LblCharge(const std::string& caption) {
    if (!ui_) return;
    ui_->LblCharge->setText(QString::fromStdString(caption));
    // The bar says what the text says: full at "100 %".
    ui_->ImgProgress->setValue(std::clamp(LeadingNumber(caption), 0, 100));
}
