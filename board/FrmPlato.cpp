/*
 * Builds and drives the main board window. BuildControls places the board view, the score, clock
 * and status labels, the buttons and the seven rack tiles from a layout chosen for the screen, and
 * routes the user's actions to the game object game_, most of them through Play. The game keeps a
 * BoardDisplay of what the window is to show; Render compares it with the copy it applied last
 * time, shown_, applies only the parts that differ and returns the region they cover, so that
 * Refresh can repaint just that. FormLoad gives the game the board's and rack's geometry and
 * starts a chain of timers, each started by the one before: writing the options, then starting or
 * choosing a game. Boxes opened for the game are bracketed by a Game::OpenBox, and FormUnload asks
 * the game's closing question, unloads the dependent windows and loads FrmPartie.
 */
#include "board/FrmPlato.h"

#include "board/BoardView.h"
#include "board/BoardWindows.h"
#include "board/LinkBadges.h"
#include "board/PlatoWidgets.h"
#include "board/SpeakerPictures.h"
#include "board/TileMouse.h"
#include "board/TrophyPicture.h"
#include "common/EndProgram.h"
#include "common/Failure.h"
#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/Scheduler.h"
#include "common/Sounds.h"
#include "common/qt/FormDialog.h"
#include "common/qt/MousePointer.h"
#include "common/qt/OffAreaButton.h"
#include "common/qt/PlainText.h"
#include "common/qt/ScreenSize.h"
#include "common/qt/SharpPicture.h"
#include "common/qt/Twips.h"
#include "common/qt/WindowEnabled.h"
#include "game/Hint.h"
#include "results/BestScoreCheck.h"
#include "results/ResultsWindows.h"
#include "settings/SettingsStore.h"
#include "startup/OptionsCodec.h"
#include "startup/Placement.h"
#include "startup/StartupWindows.h"
#include "wordtools/WordToolWindows.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <span>

namespace {

// The settings store's notice comes this long after the write that found it, by which time the
// boxes of the action that wrote are open; it then waits as long again while any box stands.
constexpr int kNoticeWaitMs = 500;

// The definition under the side panel: its size, and the smallest it takes for a long one.
constexpr int kDefinitionPoints = 9;
constexpr int kSmallestDefinitionPoints = 6;

QColor ToQt(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// Applies one label's view: its text, visibility, boldness and colours.
void Apply(QLabel* label, const LabelView& view) {
    const QString text = ShownText(view.Caption);
    if (label->text() != text) label->setText(text);
    label->setVisible(view.Visible);
    QFont font = label->font();
    if (font.bold() != view.Bold) {
        font.setBold(view.Bold);
        label->setFont(font);
    }
    QPalette palette = label->palette();
    // A view with no colour of its own goes back to the application's colour, so no colour from an
    // earlier view lingers.
    const QPalette standard = QApplication::palette(label);
    palette.setColor(QPalette::WindowText,
                     view.ForeColor ? ToQt(*view.ForeColor) : standard.color(QPalette::WindowText));
    // Without a colour of its own the label shows the window's background, and says so.
    palette.setColor(QPalette::Window,
                     view.BackColor ? ToQt(*view.BackColor) : standard.color(QPalette::Window));
    // The label fills its background only when the view gives it a colour; otherwise the window
    // shows through.
    label->setAutoFillBackground(view.BackColor.has_value());
    label->setPalette(palette);
}

void Apply(QAbstractButton* button, const ButtonView& view) {
    // An empty caption leaves the button's text as it is, which keeps the text of buttons that
    // show only an icon.
    if (!view.Caption.empty() && button->text() != ShownText(view.Caption))
        button->setText(ShownText(view.Caption));
    button->setToolTip(ShownText(view.ToolTip));
    button->setVisible(view.Visible);
    // Visibility and enabled state always follow the view.
    button->setEnabled(view.Enabled);
}

// A control and the part of the display it shows.
template <class Control, class View>
using Part = std::pair<Control * FrmPlatoControls::*, View BoardDisplay::*>;

// Each entry pairs a control of the window with the part of the display it shows; Render walks
// these tables and applies only the entries whose part changed.
constexpr Part<QLabel, LabelView> kLabels[] = {
    {&FrmPlatoControls::LblPtsJoueur, &BoardDisplay::LblPtsJoueur},
    {&FrmPlatoControls::LblPtsOrdi, &BoardDisplay::LblPtsOrdi},
    {&FrmPlatoControls::LblNomJ, &BoardDisplay::LblNomJ},
    {&FrmPlatoControls::LblNomO, &BoardDisplay::LblNomO},
    {&FrmPlatoControls::LblTirage, &BoardDisplay::LblTirage},
    {&FrmPlatoControls::LblCrono, &BoardDisplay::LblCrono},
    {&FrmPlatoControls::LblDuree, &BoardDisplay::LblDuree},
    {&FrmPlatoControls::LblIndic, &BoardDisplay::LblIndic},
    {&FrmPlatoControls::LblLetReste, &BoardDisplay::LblLetReste},
    {&FrmPlatoControls::LblLettresUC, &BoardDisplay::LblLettresUC},
    {&FrmPlatoControls::LblDef, &BoardDisplay::LblDef},
    {&FrmPlatoControls::LblPts, &BoardDisplay::LblPts},
    {&FrmPlatoControls::LblPtsBis, &BoardDisplay::LblPtsBis}};

// The text buttons, applied by Render in the same way as the labels.
constexpr Part<QPushButton, ButtonView> kButtons[] = {
    {&FrmPlatoControls::CmdValider, &BoardDisplay::CmdValider},
    {&FrmPlatoControls::CmdSauterTr, &BoardDisplay::CmdSauterTr},
    {&FrmPlatoControls::CmdChange, &BoardDisplay::CmdChange},
    {&FrmPlatoControls::CmdRanger, &BoardDisplay::CmdRanger},
    {&FrmPlatoControls::CmdSolution, &BoardDisplay::CmdSolution},
    {&FrmPlatoControls::CmdAna, &BoardDisplay::CmdAna},
    {&FrmPlatoControls::CmdGame, &BoardDisplay::CmdGame},
    {&FrmPlatoControls::CmdArret, &BoardDisplay::CmdArret},
    {&FrmPlatoControls::CmdEndRnd, &BoardDisplay::CmdEndRnd}};

// The picture buttons driven by the display; the other picture buttons are set up once and not
// driven by it.
constexpr Part<QToolButton, ButtonView> kPictureButtons[] = {
    {&FrmPlatoControls::CmdOuvre, &BoardDisplay::CmdOuvre},
    {&FrmPlatoControls::CmdEnregPart, &BoardDisplay::CmdEnregPart}};

// Whether two rack tiles show the same picture.
bool SameFace(const TileView& a, const TileView& b) {
    // Position, visibility and enabled state are not compared, so a tile that only moves keeps its
    // drawn face.
    return a.FaceLetter == b.FaceLetter && a.JokerFace == b.JokerFace && a.Colour == b.Colour;
}

// Whether `top` are the last of the window's own controls, in that order: drawn over the others.
bool AreOnTop(const QWidget* window, std::span<QWidget* const> top) {
    // Matches from the end: the last widget child must be the last of `top`, the one before it the
    // one before that, and so on. With top = {a, b, c}, the children must end in a, b, c.
    auto wanted = top.rbegin();
    const QObjectList& children = window->children();
    for (auto child = children.crbegin(); child != children.crend() && wanted != top.rend();
         ++child) {
        const auto* control = qobject_cast<const QWidget*>(*child);
        // Objects that are not widgets and child windows such as dialogs are not drawn in the
        // window's stacking order, so they are skipped.
        if (!control || control->isWindow()) continue;
        if (control != *wanted) return false;
        ++wanted;
    }
    // True only when every control of `top` was matched; a window with fewer widget children than
    // `top` gives false.
    return wanted == top.rend();
}

} // namespace

// The game is built on the program state and on this window, which it calls back to show itself;
// the window is registered as notice host for its whole life.
FrmPlato::FrmPlato() : game_(State(), *this) {
    SetNoticeHost(this);
}

FrmPlato::~FrmPlato() {
    // Cleared on destruction, so the host set in the constructor never outlives the window.
    SetNoticeHost(nullptr);
}

QWidget* FrmPlato::BuildControls() {
    // The layout is chosen once per build and kept for FormLoad and TimDeb_Timer.
    layout_ = &LayoutFor(MeasureScreen());
    const PlatoLayout& L = *layout_;
    auto* window = new FormDialog(nullptr, Qt::Window | Qt::WindowMinimizeButtonHint |
                                               Qt::WindowCloseButtonHint);
    window->setObjectName(QStringLiteral("FrmPlato"));
    window->setFixedSize(L.clientWidth, L.clientHeight);
    // Escape does nothing on the board window.
    window->onEscape = [] {};
    // Closing the window goes through Unload, so FormUnload's question can still keep it open.
    window->onClose = [this] { Unload(); };

    auto ui = std::make_unique<Controls>();
    ui->Foc = AddOffAreaButton(window, QStringLiteral("Foc"));
    // The board view shows `picture_`, which ClearBoard, DrawGrille and SubDessineMot draw into.
    ui->Plateau1 = new BoardView(picture_, L.BoardSide(), window);
    ui->Plateau1->move(L.boardLeft, L.boardTop);

    const int x = L.column;
    const int w = PlatoLayout::kColumnWidth;
    // Two controls share the column with a gap: the right one starts at x + w - half, so the gap
    // is w - 2 * half, 5 pixels when w is odd and 6 when it is even.
    const int half = (w - 5) / 2;
    ui->LblNomJ = Label(window, x, L.names, 200, 26, 13, true);
    ui->LblPtsJoueur =
        Label(window, x + 200, L.names, w - 200, 26, 15, true, Qt::AlignRight | Qt::AlignVCenter);
    ui->LblNomO = Label(window, x, L.names + L.nameStep, 200, 26, 13, true);
    ui->LblPtsOrdi = Label(window, x + 200, L.names + L.nameStep, w - 200, 26, 15, true,
                           Qt::AlignRight | Qt::AlignVCenter);
    ui->LblTirage = Label(window, x, L.clocks, 70, 34, 16, true, Qt::AlignCenter);
    ui->LblTirage->setToolTip(QStringLiteral("Numéro du tirage"));
    ui->LblCrono = Label(window, x + 78, L.clocks, 100, 34, 18, false, Qt::AlignCenter);
    ui->LblCrono->setToolTip(QStringLiteral("Temps de réflexion restant"));
    ui->LblDuree = Label(window, x + 186, L.clocks, w - 186, 34, 14, false, Qt::AlignCenter);
    ui->LblDuree->setToolTip(QStringLiteral("Durée de la partie"));

    ui->PicReglette = new QLabel(window);
    ui->PicReglette->setObjectName(QStringLiteral("PicReglette"));
    // Moved 8 pixels right, to the column, when the window loads.
    ui->PicReglette->setGeometry(x - 8, L.rackTop, L.RackWidth(), L.RackHeight());
    ui->PicReglette->setStyleSheet(
        QStringLiteral("#PicReglette { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                       "stop:0 #8a5a2b, stop:1 #5e3b1a); border-radius: 4px; }"));

    // The two points labels use the same half-column split as the button pairs below.
    ui->LblPts = Label(window, x, L.points, half, 24, 12, true);
    ui->LblPtsBis = Label(window, x + w - half, L.points, half, 24, 12, true,
                          Qt::AlignRight | Qt::AlignVCenter);
    const int h = L.buttonHeight;
    ui->CmdValider = Button(window, x, L.buttons, half, h);
    ui->CmdRanger = Button(window, x + w - half, L.buttons, half, h);
    ui->CmdSauterTr = Button(window, x, L.buttons + L.buttonStep, half, h);
    ui->CmdChange = Button(window, x + w - half, L.buttons + L.buttonStep, half, h);
    // The end-of-round button spans the whole column, under the two button pairs.
    ui->CmdEndRnd = Button(window, x, L.buttons + 2 * L.buttonStep, w, h);
    ui->LblIndic = Label(window, x, L.status, w, L.statusHeight, 11, false, Qt::AlignCenter);
    ui->LblIndic->setWordWrap(true);
    ui->CmdSolution = Button(window, x, L.hintButtons, half, h);
    ui->CmdSolution->setToolTip(QStringLiteral("Le meilleur mot pour votre tirage"));
    ui->CmdAna = Button(window, x + w - half, L.hintButtons, half, h);
    ui->CmdAna->setToolTip(QStringLiteral("Tous les mots de votre tirage"));

    // The side panel is built here because the letters-left label below copies a font from it.
    BuildSidePanel(window, *ui);
    ui->LblDef = Label(window, x, L.definition, w, L.definitionHeight, kDefinitionPoints, false,
                       Qt::AlignLeft | Qt::AlignTop);
    ui->LblDef->setWordWrap(true);

    ui->Lbl2 = Label(window, x, L.lettersCaption, 290, 18, 9);
    ui->Lbl2->setText(QStringLiteral("Lettres en reste:"));
    ui->LblLetReste =
        Label(window, x, L.letters, L.lettersWidth, 40, 8, false, Qt::AlignLeft | Qt::AlignTop);
    // Copies the history box's font, so BuildSidePanel, which makes TxtHisto, has to run before
    // this line.
    ui->LblLetReste->setFont(ui->TxtHisto->font());
    // Both the show and hide buttons take this same square at the right of the caption.
    const QRect toggle(x + w - 24, L.lettersCaption - 2, 24, 20);
    ui->Cmd1Affiche = PictureButton(window, toggle.x(), toggle.y(),
                                    window->style()->standardIcon(QStyle::SP_ArrowDown));
    ui->Cmd1Affiche->setGeometry(toggle);
    ui->Cmd1Affiche->setToolTip(QStringLiteral("Afficher les lettres en reste"));
    ui->Cmd1Cache = PictureButton(window, toggle.x(), toggle.y(),
                                  window->style()->standardIcon(QStyle::SP_ArrowUp));
    ui->Cmd1Cache->setGeometry(toggle);
    ui->Cmd1Cache->setToolTip(QStringLiteral("Cacher les lettres en reste"));

    // CmdGame and CmdArret share one place; which of them shows follows the display's Visible
    // flags, applied through kButtons.
    ui->CmdGame = Button(window, x, L.bottom, 100, 30);
    ui->CmdArret = Button(window, x, L.bottom, 100, 30);
    const int pictures = L.bottom - 2;
    // The picture buttons stand 37 pixels apart, starting 104 pixels into the column.
    ui->CmdOuvre = PictureButton(window, x + 104, pictures,
                                 window->style()->standardIcon(QStyle::SP_DialogOpenButton));
    ui->CmdEnregPart = PictureButton(window, x + 141, pictures,
                                     window->style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->CmdDel = PictureButton(window, x + 178, pictures,
                               window->style()->standardIcon(QStyle::SP_TrashIcon));
    ui->CmdDel->setToolTip(QStringLiteral("Supprimer une partie enregistrée"));
    ui->CmdMeilleur = PictureButton(window, x + 215, pictures, TrophyIcon());
    ui->CmdMeilleur->setToolTip(QStringLiteral("Les meilleurs scores"));
    ui->CmdSon = PictureButton(window, x + 252, pictures, SpeakerIcon(true));
    ui->CmdSon->setToolTip(QStringLiteral("Sons"));
    ui->CmdQuitte = PictureButton(window, x + 289, pictures,
                                  window->style()->standardIcon(QStyle::SP_DialogCloseButton));
    ui->CmdQuitte->setToolTip(QStringLiteral("Quitter le jeu"));
    // The game's own help and pages.
    ui->CmdAbout = PictureButton(window, L.infoLeft, L.infoTop,
                                 window->style()->standardIcon(QStyle::SP_MessageBoxInformation));
    // The help and web buttons are drawn at each pixel ratio by SharpIcon, 31 pixels apart from
    // the about button.
    ui->CmdAide = PictureButton(window, L.infoLeft + 31, L.infoTop,
                                SharpIcon([](qreal ratio) { return HelpPicture(26, ratio); }));
    ui->CmdAide->setToolTip(QStringLiteral("Aide"));
    ui->CmdChercheWeb =
        PictureButton(window, L.infoLeft + 62, L.infoTop,
                      SharpIcon([](qreal ratio) { return GlobePicture(26, ratio); }));
    ui->CmdChercheWeb->setToolTip(QStringLiteral("Site internet du jeu"));
    // The about box shows the version too, where the window has no room for it.
    ui->LblVersion = Label(window, L.boardLeft, L.bottom + 12, 300, 18, 8);
    ui->LblVersion->setVisible(L.versionShown);

    // Each rack tile is a child of the window itself, not of the rack picture, so it can be
    // dragged anywhere over the board; it stays hidden until Render shows it.
    for (int i = 0; i < Game::kRackSize; ++i) {
        auto* tile = new TileLabel(faces_, window);
        tile->resize(L.square, L.square);
        tile->hide();
        // Press, move and release on tile i go to the game with that tile's index, the move with
        // its point.
        new TileMouse(
            tile, [this, i] { Play([&] { game_.PicGamer_MouseDown(i); }); },
            [this, i](QPoint at) { Play([&] { game_.PicGamer_MouseMove(i, at.x(), at.y()); }); },
            [this, i] { Play([&] { game_.PicGamer_MouseUp(i); }); });
        ui->PicGamer[i] = tile;
    }

    // The sound toggle is handled by the window alone, without Play.
    QObject::connect(ui->CmdSon, &QToolButton::clicked, window, [this] { CmdSon_Click(); });
    // The game's moves go through Play, which runs them inside the game.
    QObject::connect(ui->CmdRanger, &QPushButton::clicked, window,
                     [this] { Play([this] { game_.CmdRanger_Click(); }); });
    QObject::connect(ui->CmdValider, &QPushButton::clicked, window,
                     [this] { Play([this] { game_.CmdValider_Click(); }); });
    QObject::connect(ui->CmdSauterTr, &QPushButton::clicked, window,
                     [this] { Play([this] { game_.CmdSauterTr_Click(); }); });
    QObject::connect(ui->CmdChange, &QPushButton::clicked, window,
                     [this] { Play([this] { game_.CmdChange_Click(); }); });
    QObject::connect(ui->CmdSolution, &QPushButton::clicked, window,
                     [this] { Play([this] { game_.CmdSolution_Click(); }); });
    QObject::connect(ui->CmdArret, &QPushButton::clicked, window,
                     [this] { Play([this] { game_.CmdArret_Click(); }); });
    QObject::connect(ui->CmdGame, &QPushButton::clicked, window, [this] { CmdGame_Click(); });
    QObject::connect(ui->CmdEnregPart, &QToolButton::clicked, window,
                     [this] { CmdEnregPart_Click(); });
    QObject::connect(ui->CmdOuvre, &QToolButton::clicked, window, [this] { CmdOuvre_Click(); });
    QObject::connect(ui->CmdDel, &QToolButton::clicked, window, [this] { CmdDel_Click(); });
    QObject::connect(ui->CmdQuitte, &QToolButton::clicked, window, [this] { CmdQuitte_Click(); });
    QObject::connect(ui->CmdAbout, &QToolButton::clicked, window, [this] { CmdAbout_Click(); });
    QObject::connect(ui->CmdMeilleur, &QToolButton::clicked, window,
                     [this] { CmdMeilleur_Click(); });
    QObject::connect(ui->CmdAna, &QPushButton::clicked, window, [this] { CmdAna_Click(); });
    QObject::connect(ui->Cmd1Affiche, &QToolButton::clicked, window,
                     [this] { Cmd1Affiche_Click(); });
    QObject::connect(ui->Cmd1Cache, &QToolButton::clicked, window, [this] { Cmd1Cache_Click(); });
    QObject::connect(ui->CmdAide, &QToolButton::clicked, window, [this] { CmdAide_Click(); });
    QObject::connect(ui->CmdChercheWeb, &QToolButton::clicked, window,
                     [this] { CmdChercheWeb_Click(); });
    BuildToolsFrame(window, *ui);
    ui_ = std::move(ui);
    // With enabledShown_ true and no copy of the shown display, the first Render applies every
    // part and disables the window only when the display asks for it.
    enabledShown_ = true;
    shown_.reset();
    return window;
}

void FrmPlato::FormLoad() {
    ProgramState& s = State();
    QWidget* window = Widget();
    // The designed layout is centred across; EcranReduit 1 puts it at the top of the screen, any
    // other value centres it up and down as well.
    if (layout_ == &kDesignLayout) {
        PlaceAcrossCentre(
            window,
            s.EcranReduit == 1 ? 0 : CentredTwips(ScreenHeightTwips(), WindowHeightTwips(window)));
    } else {
        // A small screen: centred across the free area, at its top.
        const QRect free = AvailablePixels();
        MoveInside(window, {free.x() + (free.width() - window->width()) / 2, free.y()});
    }
    const PlatoLayout& L = *layout_;
    // The rack goes to the column now, the move announced in BuildControls.
    ui_->PicReglette->move(L.column, L.rackTop);
    ui_->LblVersion->setText(ShownText("Version " + s.NumVersion));
    // Cleared so that a close of this window asks the game's closing question in FormUnload.
    NouvellePartieDemandee = false;
    ui_->CmdAbout->setToolTip(ShownText("A propos du jeu " + s.TitreJeu));
    // The width of one rack slot: a rack 290 pixels wide, for example, gives lrint(287 / 7.0) =
    // 41.
    LargeurCaseChevalet =
        static_cast<std::int16_t>(std::lrint((ui_->PicReglette->width() - 3) / 7.0));
    ExprPlato.SubDico(s.Dictionnaire);
    ui_->CmdSon->setIcon(SpeakerIcon(s.SonsOK));
    ApplyLettersLeft();
    // The word lists button is enabled only while ListMotsOuvert is 0.
    ui_->CmdListes->setEnabled(s.ListMotsOuvert == 0);
    LoadToolsFrame();
    // Read after the rack has moved, so the game gets its final place.
    const QRect board = ui_->Plateau1->geometry(), rack = ui_->PicReglette->geometry();
    // Each rectangle is passed as x, y, width, height: the board, the rack, the whole client area,
    // then the square's side and the slot width.
    game_.Load({{board.x(), board.y(), board.width(), board.height()},
                {rack.x(), rack.y(), rack.width(), rack.height()},
                {0, 0, L.clientWidth, L.clientHeight},
                L.square,
                LargeurCaseChevalet});

    Scheduler& scheduler = CurrentScheduler();
    timEnreg_ = scheduler.NewTimer(false, [this] { TimEnreg_Timer(); });
    timDeb_ = scheduler.NewTimer(false, [this] { TimDeb_Timer(); });
    timChoix_ = scheduler.NewTimer(false, [this] { TimChoix_Timer(); });
    timReglages_ = scheduler.NewTimer(false, [this] { TimReglages_Timer(); });
    // Each notice starts the timer, or starts it again, so the notice shows kNoticeWaitMs after
    // the last one.
    Settings().OnNotice([this] { timReglages_->Start(kNoticeWaitMs); });
    // Rendered once before the chain of timers starts, so the controls already show the game's
    // state.
    Render();
    timEnreg_->Start(100);
}

void FrmPlato::TimEnreg_Timer() {
    // The options are kept for the next run as well as possible: a store that cannot be
    // written must not stop the game.
    try {
        // Written before the game starts, with the name the player typed.
        WriteOptions(Settings(), State().NomJoueurSaisi);
    } catch (const Failure&) {
    }
    // Next step of the chain, whether or not the options could be written.
    timDeb_->Start(100);
}

void FrmPlato::TimDeb_Timer() {
    ProgramState& s = State();
    LargeurJeton = static_cast<std::int16_t>(layout_->square);
    // An OuvrirPartie of 255 or more starts no game and asks for one to open, through the timer, a
    // tenth of a second later.
    const bool starts = s.OuvrirPartie < 255;
    game_.FormShown(starts);
    if (starts)
        Play([this] { game_.CmdNew_Click(); });
    else
        timChoix_->Start(100);
    if (!Loaded()) return; // the program was left while the game was set up
    Render();
    // The window shows only now, once the game is set up and rendered.
    Widget()->show();
    Widget()->activateWindow();
    ShowBusyPointer(false);
}

void FrmPlato::TimChoix_Timer() {
    CmdOuvre_Click();
}

void FrmPlato::TimReglages_Timer() {
    // Over the window once it shows, and never over a modal box, even one the guard does not
    // count (who begins, a restored game's notice, a run-out, an error report).
    if (!Widget()->isVisible() || QApplication::activeModalWidget()) {
        // Tried again every kNoticeWaitMs until the window shows and no modal box stands.
        timReglages_->Start(kNoticeWaitMs);
        return;
    }
    // When the game puts the notice off with the timer it is handed, nothing more happens now.
    if (game_.PutOff(*timReglages_)) return;
    const std::optional<std::string> notice = Settings().TakeNotice();
    // No notice is waiting: nothing to show.
    if (!notice) return;
    // The box counts as open for the game for as long as the message stands.
    const Game::OpenBox box(game_);
    MsgBox(*notice, kBoxInformation, State().TitreJeu);
}

void FrmPlato::CmdSon_Click() {
    ProgramState& s = State();
    s.SonsOK = !s.SonsOK;
    ui_->CmdSon->setIcon(SpeakerIcon(s.SonsOK));
    // A sound plays only when sounds are turned on, to confirm it.
    if (s.SonsOK) PlaySon(kSoundMessage);
}

bool FrmPlato::FormUnload() {
    ProgramState& s = State();
    // When a new game was asked for, the window closes without the question and without ending the
    // program.
    if (!NouvellePartieDemandee) {
        // The answer counts for the game as it stands when it comes: a question that no longer
        // fits it is asked again.
        Game::CloseQuestion asked = game_.FormUnloadQuestion();
        // Worked through: the game asks question A; if the answer is not "no" and the game now
        // asks A again, the loop stops; if it now asks B, B is asked in turn.
        for (;;) {
            std::int16_t answer = 0;
            {
                const Game::OpenBox box(game_);
                answer = MsgBox(asked.text, asked.code, s.TitreJeu);
            }
            // "No" keeps the window open: FormUnload returning false stops the unload.
            if (answer == kAnswerNo) return false;
            const Game::CloseQuestion now = game_.FormUnloadQuestion();
            if (now == asked) break;
            asked = now;
        }
        // Reached only once the latest question was answered with anything other than "no".
        EndProgram();
    }
    // The word finder closes with the board; its dialogs go first: their timers would outlive it.
    WordTools().FrmLesMots.Unload();
    Board().FrmJoc.Unload();
    Board().FrmBoiteD.Unload();
    Board().FrmChangLet.Unload();
    Results().FrmBest.Unload();
    Results().FrmFini.Unload();
    Windows().FrmAbout.Unload();
    if (noticeBox_) delete UnopenedNotice();
    // The game unloads after every window that could call it back.
    game_.Unload();
    timEnreg_.reset();
    timDeb_.reset();
    timChoix_.reset();
    // What comes to be told meanwhile waits for the window's next opening.
    Settings().OnNotice({});
    timReglages_.reset();
    ShowBusyPointer(false);
    // The board gives way to FrmPartie.
    Windows().FrmPartie.Load();
    return true;
}

void FrmPlato::Refresh() {
    QRegion changed = Render();
    // The display is rendered even when the window is hidden, so shown_ stays current; only the
    // repaint is skipped.
    if (!Loaded() || !Widget()->isVisible()) return;
    // Reads and clears the flag: a board drawn since the last Refresh adds the board's rectangle
    // to what is repainted.
    if (std::exchange(boardDrawn_, false)) changed += ui_->Plateau1->geometry();
    // What changed, at once: the rest of the window keeps its picture.
    if (!changed.isEmpty()) Widget()->repaint(changed);
}

void FrmPlato::ClearBoard() {
    picture_.Clear();
    // Flags the board for Refresh, which repaints it with the changed controls.
    boardDrawn_ = true;
    if (ui_) ui_->Plateau1->update();
}

void FrmPlato::DrawGrille(const ClsPlateau& board) {
    // Repainted at once, unlike ClearBoard and SubDessineMot, which only schedule an update.
    picture_.DrawGrille(board);
    if (ui_) ui_->Plateau1->repaint();
}

void FrmPlato::SubDessineMot(const ClsWord& move, const ClsPlateau& board) {
    picture_.SubDessineMot(move, board);
    boardDrawn_ = true;
    if (ui_) ui_->Plateau1->update();
}

void FrmPlato::BoardMessage(const std::string& text) {
    // The box watches the same move clock as the board, in a timed game only.
    Board().FrmBoiteD.ShowMessage(Widget(), text, State().Timed(), CronoSeconds());
}

void FrmPlato::ShowHint(const HintView& hint) {
    Board().FrmBoiteD.ShowSuggestion(Widget(), hint.word, hint.PositionLine(),
                                     std::to_string(hint.points), hint.definition, State().Timed(),
                                     CronoSeconds());
}

std::string FrmPlato::AskJokerLetter() {
    return Board().FrmJoc.Ask(Widget(), State().Timed(), CronoSeconds());
}

std::string FrmPlato::AskExchange() {
    // The rack as the player sees it, place by place.
    std::array<RackTileInfo, 7> rack;
    for (std::size_t p = 0; p < rack.size(); ++p) {
        const RackPlace& place = game_.RackPlaces()[p];
        // A place without a letter, or with a tile index outside the rack, keeps the default info
        // (tile -1, hidden), which the exchange dialog shows as empty.
        if (place.Letter.empty() || place.Tile < 0 || place.Tile >= Game::kRackSize) continue;
        const TileView& tile = game_.Display().PicGamer[static_cast<std::size_t>(place.Tile)];
        // The tag and visibility come from the tile's own view, the tile index from the place it
        // stands in.
        rack[p] = {tile.Tag, place.Tile, tile.Visible};
    }
    return Board().FrmChangLet.Ask(Widget(), rack, State().Timed(), CronoSeconds());
}

void FrmPlato::CheckBestScore(int score) {
    const ProgramState& s = State();
    // A best-score window may stay open after the check; the game is held while it does.
    CheckNewScore(s.TypePartie, s.NomJoueur, score, Widget());
    HoldWhileBestScoresOpen();
}

void FrmPlato::HoldWhileOpen(const FormWindow& window, std::function<void()>& onClosed,
                             std::optional<Game::OpenBox>& box) {
    // Nothing to hold when the window is already closed.
    if (!window.Loaded()) return;
    // Emplaced only once, so a second call while the window is open still opens just one box.
    if (!box) box.emplace(game_);
    // The box is released when the window reports that it closed.
    onClosed = [&box] { box.reset(); };
}

void FrmPlato::Hold(QWidget& notice) {
    // The game counts the notice as an open box until the notice widget is destroyed; the
    // connection ends with the board window.
    noticeBox_.emplace(game_);
    QObject::connect(&notice, &QObject::destroyed, Widget(), [this] { noticeBox_.reset(); });
}

void FrmPlato::HoldWhileBestScoresOpen() {
    FrmBest& best = Results().FrmBest;
    HoldWhileOpen(best, best.onClosed, bestScoresBox_);
}

void FrmPlato::CmdAna_Click() {
    std::string rack;
    // The tags of the seven rack tiles, in tile order, make up the rack given to the word finder.
    for (const TileView& tile : game_.Display().PicGamer)
        rack += tile.Tag;
    WordTools().FrmLesMots.ShowFor(rack);
}

std::function<std::int64_t()> FrmPlato::CronoSeconds() const {
    // Returns a reader rather than a value: each call reads the clock as the game shows it at that
    // moment.
    return [this] { return game_.Display().CronoSeconds; };
}

void FrmPlato::LoadScoreSheet(const ScoreSheetView& sheet) {
    FrmFini& fini = Results().FrmFini;
    // Set before the sheet is filled, so that its closing always reaches the game through Play.
    fini.onClosed = [this] { Play([this] { game_.FrmFini_Closed(); }); };
    fini.Fill(sheet);
}

void FrmPlato::ShowScoreSheet() {
    // The normal pointer comes back before the modal score sheet opens.
    ShowBusyPointer(false);
    Results().FrmFini.ShowModal();
}

bool FrmPlato::RaiseTiles() {
    std::array<QWidget*, Game::kRackSize> order;
    std::ranges::copy(ui_->PicGamer, order.begin());
    // The held tile goes to the end of the order so that it is raised last and drawn over the
    // others: with tile 2 held, the order is 0, 1, 3, 4, 5, 6, 2.
    if (const int held = game_.Display().HeldTile; held >= 0 && held < Game::kRackSize)
        std::rotate(order.begin() + held, order.begin() + held + 1, order.end());
    // Nothing is raised when the tiles are already on top in that order; the false return tells
    // Render that nothing moved.
    if (AreOnTop(Widget(), order)) return false;
    for (QWidget* tile : order)
        tile->raise();
    return true;
}

QRegion FrmPlato::Render() {
    if (!ui_) return {};
    const BoardDisplay& d = game_.Display();
    // The labels without colours of their own take the desktop's: new ones redraw them all.
    if (const qint64 palette = QApplication::palette().cacheKey(); palette != paletteShown_) {
        paletteShown_ = palette;
        shown_.reset();
    }
    // With no copy of the last display, every part counts as changed.
    const BoardDisplay* before = shown_ ? &*shown_ : nullptr;
    const auto changed = [&](auto BoardDisplay::*part) {
        return !before || before->*part != d.*part;
    };
    QRegion region;
    QWidget* window = Widget();
    const auto add = [&](const QWidget* control) {
        // Each control's rectangle is added in window coordinates, as Refresh repaints the window.
        region += QRect(control->mapTo(window, QPoint(0, 0)), control->size());
    };
    if (changed(&BoardDisplay::Caption)) window->setWindowTitle(ShownText(d.Caption));
    // Only a change of the game's own state: the about box blocks the window by itself.
    if (d.Enabled != enabledShown_) SetWindowEnabled(window, d.Enabled);
    enabledShown_ = d.Enabled;
    // The busy pointer follows the display at every render, changed or not.
    ShowBusyPointer(d.BusyPointer);
    const auto applyChanged = [&](const auto& parts) {
        for (const auto& [control, view] : parts) {
            if (!changed(view)) continue;
            Apply(ui_.get()->*control, d.*view);
            add(ui_.get()->*control);
        }
    };
    applyChanged(kLabels);
    // Fitted after kLabels has set the new text, so the size is chosen for that text.
    if (changed(&BoardDisplay::LblDef))
        FitWrappedText(ui_->LblDef, kDefinitionPoints, kSmallestDefinitionPoints);
    applyChanged(kButtons);
    applyChanged(kPictureButtons);
    if (changed(&BoardDisplay::HintMark)) {
        ui_->Plateau1->SetHintMark(d.HintMark);
        add(ui_->Plateau1);
    }
    PassOnLookUpNotes();
    // PicPlus 1..5 selects one of five: PicPlus 3, for example, disables CmdPlus[2] and shows
    // PicPlus[2]; any other value enables all five buttons and shows none of the pictures.
    if (changed(&BoardDisplay::PicPlus))
        for (int k = 0; k < 5; ++k) {
            ui_->CmdPlus[k]->setEnabled(d.PicPlus != k + 1);
            ui_->PicPlus[k]->setVisible(d.PicPlus == k + 1);
            add(ui_->CmdPlus[k]);
            add(ui_->PicPlus[k]);
        }
    if (changed(&BoardDisplay::OptPioche) || changed(&BoardDisplay::OptJok)) {
        RenderToolsFrame();
        add(ui_->FraTools);
    }

    if (changed(&BoardDisplay::TxtHisto)) {
        ui_->TxtHisto->setPlainText(ShownText(d.TxtHisto));
        // Scrolled to the end so that the latest line of the history shows.
        ui_->TxtHisto->verticalScrollBar()->setValue(ui_->TxtHisto->verticalScrollBar()->maximum());
        add(ui_->TxtHisto);
    }
    for (int i = 0; i < Game::kRackSize; ++i) {
        const TileView& tile = d.PicGamer[i];
        if (before && before->PicGamer[i] == tile) continue;
        TileLabel* picture = ui_->PicGamer[i];
        // Added both before and after the move, so that both the old and the new place are
        // repainted.
        add(picture);
        picture->move(tile.Left, tile.Top);
        // The face is drawn again only when its picture changed, not for a move alone.
        if (!before || !SameFace(before->PicGamer[i], tile)) picture->SetFace(tile);
        picture->setVisible(tile.Visible);
        // A disabled tile lets mouse events through to what lies under it.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents, !tile.Enabled);
        add(picture);
    }
    // When the tiles were raised, every tile is repainted in the new stacking order.
    if (RaiseTiles())
        for (const QLabel* tile : ui_->PicGamer)
            add(tile);
    // Kept as the copy the next Render compares with.
    shown_ = d;
    return region;
}
