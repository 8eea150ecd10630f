#include "board/FrmPlato.h"

#include "board/BoardGeometry.h"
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
#include "common/qt/SettingsStore.h"
#include "common/qt/Twips.h"
#include "common/qt/WindowEnabled.h"
#include "game/Hint.h"
#include "results/BestScoreCheck.h"
#include "results/ResultsWindows.h"
#include "startup/OptionsCodec.h"
#include "startup/Placement.h"
#include "startup/StartupWindows.h"
#include "wordtools/WordToolWindows.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr int kTile = BoardGeometry::kPitch;
// The right-hand column, beside the board.
constexpr int kColumnLeft = FrmPlato::kRegletteLeft + 8;
constexpr int kColumnWidth = FrmPlato::kRegletteWidth;

QColor ToQt(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

void Apply(QLabel* label, const LabelView& view) {
    const QString text = Q(view.Caption);
    if (label->text() != text) label->setText(text);
    label->setVisible(view.Visible);
    QFont font = label->font();
    if (font.bold() != view.Bold) {
        font.setBold(view.Bold);
        label->setFont(font);
    }
    QPalette palette = label->palette();
    const QPalette standard = QApplication::palette(label);
    palette.setColor(QPalette::WindowText,
                     view.ForeColor ? ToQt(*view.ForeColor) : standard.color(QPalette::WindowText));
    if (view.BackColor) palette.setColor(QPalette::Window, ToQt(*view.BackColor));
    label->setAutoFillBackground(view.BackColor.has_value());
    label->setPalette(palette);
}

void Apply(QAbstractButton* button, const ButtonView& view) {
    if (!view.Caption.empty() && button->text() != Q(view.Caption))
        button->setText(Q(view.Caption));
    button->setToolTip(Q(view.ToolTip));
    button->setVisible(view.Visible);
    button->setEnabled(view.Enabled);
}

} // namespace

FrmPlato::FrmPlato() : game_(State(), *this) {}

FrmPlato::~FrmPlato() = default;

QWidget* FrmPlato::BuildControls() {
    auto* window = new FormDialog(nullptr, Qt::Window | Qt::WindowMinimizeButtonHint |
                                               Qt::WindowCloseButtonHint);
    window->setObjectName(QStringLiteral("FrmPlato"));
    window->setFixedSize(kClientWidth, kClientHeight);
    window->onEscape = [] {};
    window->onClose = [this] { Unload(); };

    auto ui = std::make_unique<Controls>();
    ui->Foc = AddOffAreaButton(window, QStringLiteral("Foc"));
    ui->Plateau1 = new BoardView(picture_, window);
    ui->Plateau1->move(kBoardLeft, kBoardTop);

    const int x = kColumnLeft;
    ui->LblNomJ = Label(window, x, 8, 200, 26, 13, true);
    ui->LblPtsJoueur =
        Label(window, x + 200, 8, 125, 26, 15, true, Qt::AlignRight | Qt::AlignVCenter);
    ui->LblNomO = Label(window, x, 36, 200, 26, 13, true);
    ui->LblPtsOrdi =
        Label(window, x + 200, 36, 125, 26, 15, true, Qt::AlignRight | Qt::AlignVCenter);
    ui->LblTirage = Label(window, x, 72, 70, 34, 16, true, Qt::AlignCenter);
    ui->LblTirage->setToolTip(QStringLiteral("Numéro du tirage"));
    ui->LblCrono = Label(window, x + 78, 72, 100, 34, 18, false, Qt::AlignCenter);
    ui->LblCrono->setToolTip(QStringLiteral("Temps de réflexion restant"));
    ui->LblCrono->setAutoFillBackground(true);
    ui->LblDuree = Label(window, x + 186, 72, 139, 34, 14, false, Qt::AlignCenter);
    ui->LblDuree->setToolTip(QStringLiteral("Durée de la partie"));

    ui->PicReglette = new QLabel(window);
    ui->PicReglette->setObjectName(QStringLiteral("PicReglette"));
    ui->PicReglette->setGeometry(kRegletteLeft, kRegletteTop, kRegletteWidth, kRegletteHeight);
    ui->PicReglette->setStyleSheet(
        QStringLiteral("#PicReglette { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                       "stop:0 #8a5a2b, stop:1 #5e3b1a); border-radius: 4px; }"));

    ui->LblPts = Label(window, x, 176, 160, 24, 12, true);
    ui->LblPtsBis =
        Label(window, x + 165, 176, 160, 24, 12, true, Qt::AlignRight | Qt::AlignVCenter);
    ui->CmdValider = Button(window, x, 204, 160, 30);
    ui->CmdRanger = Button(window, x + 165, 204, 160, 30);
    ui->CmdSauterTr = Button(window, x, 238, 160, 30);
    ui->CmdChange = Button(window, x + 165, 238, 160, 30);
    ui->CmdEndRnd = Button(window, x, 272, 325, 30);
    ui->LblIndic = Label(window, x, 306, 325, 66, 11, false, Qt::AlignCenter);
    ui->LblIndic->setWordWrap(true);
    ui->CmdSolution = Button(window, x, 378, 160, 30);
    ui->CmdSolution->setToolTip(QStringLiteral("Le meilleur mot pour votre tirage"));
    ui->CmdAna = Button(window, x + 165, 378, 160, 30);
    ui->CmdAna->setToolTip(QStringLiteral("Tous les mots de votre tirage"));

    BuildSidePanel(window, *ui);
    ui->LblDef = Label(window, x, 603, 325, 32, 9, false, Qt::AlignLeft | Qt::AlignTop);
    ui->LblDef->setWordWrap(true);

    ui->Lbl2 = Label(window, x, 638, 290, 18, 9);
    ui->Lbl2->setText(QStringLiteral("Lettres en reste:"));
    ui->LblLetReste = Label(window, x, 656, 325, 40, 8, false, Qt::AlignLeft | Qt::AlignTop);
    ui->LblLetReste->setFont(ui->TxtHisto->font());
    ui->Cmd1Affiche =
        PictureButton(window, x + 300, 632, window->style()->standardIcon(QStyle::SP_ArrowDown));
    ui->Cmd1Affiche->setGeometry(x + 301, 636, 24, 20);
    ui->Cmd1Affiche->setToolTip(QStringLiteral("Afficher les lettres en reste"));
    ui->Cmd1Cache =
        PictureButton(window, x + 300, 632, window->style()->standardIcon(QStyle::SP_ArrowUp));
    ui->Cmd1Cache->setGeometry(x + 301, 636, 24, 20);
    ui->Cmd1Cache->setToolTip(QStringLiteral("Cacher les lettres en reste"));

    ui->CmdGame = Button(window, x, 698, 100, 30);
    ui->CmdArret = Button(window, x, 698, 100, 30);
    ui->CmdOuvre = PictureButton(window, x + 104, 696,
                                 window->style()->standardIcon(QStyle::SP_DialogOpenButton));
    ui->CmdEnregPart = PictureButton(window, x + 141, 696,
                                     window->style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->CmdDel =
        PictureButton(window, x + 178, 696, window->style()->standardIcon(QStyle::SP_TrashIcon));
    ui->CmdDel->setToolTip(QStringLiteral("Supprimer une partie enregistrée"));
    ui->CmdMeilleur = PictureButton(window, x + 215, 696, TrophyIcon());
    ui->CmdMeilleur->setToolTip(QStringLiteral("Les meilleurs scores"));
    ui->CmdSon = PictureButton(window, x + 252, 696, QIcon(ImgHP1()));
    ui->CmdSon->setToolTip(QStringLiteral("Sons"));
    ui->CmdQuitte = PictureButton(window, x + 289, 696,
                                  window->style()->standardIcon(QStyle::SP_DialogCloseButton));
    ui->CmdQuitte->setToolTip(QStringLiteral("Quitter le jeu"));
    // The game's own help and pages, under the board's right-hand corner.
    const int info = kBoardLeft + BoardGeometry::kSide - 3 * 31;
    ui->CmdAbout = PictureButton(window, info, 698,
                                 window->style()->standardIcon(QStyle::SP_MessageBoxInformation));
    ui->CmdAide = PictureButton(window, info + 31, 698, QIcon(HelpPicture(26)));
    ui->CmdAide->setToolTip(QStringLiteral("Aide"));
    ui->CmdChercheWeb = PictureButton(window, info + 62, 698, QIcon(GlobePicture(26)));
    ui->CmdChercheWeb->setToolTip(QStringLiteral("Site internet du jeu"));
    ui->LblVersion = Label(window, kBoardLeft, 710, 300, 18, 8);

    for (int i = 0; i < Game::kRackSize; ++i) {
        QLabel* tile = new QLabel(window);
        tile->resize(kTile, kTile);
        tile->hide();
        new TileMouse(
            tile, [this, i] { Play([&] { game_.PicGamer_MouseDown(i); }); },
            [this, i](QPoint at) { Play([&] { game_.PicGamer_MouseMove(i, at.x(), at.y()); }); },
            [this, i] { Play([&] { game_.PicGamer_MouseUp(i); }); });
        ui->PicGamer[i] = tile;
    }

    QObject::connect(ui->CmdSon, &QToolButton::clicked, window, [this] { CmdSon_Click(); });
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
    enabledShown_ = true;
    return window;
}

void FrmPlato::FormLoad() {
    ProgramState& s = State();
    QWidget* window = Widget();
    MoveTwips(window, CentredTwips(ScreenWidthTwips(), WindowWidthTwips(window)),
              s.EcranReduit == 1 ? 0
                                 : CentredTwips(ScreenHeightTwips(), WindowHeightTwips(window)));
    ui_->PicReglette->move(kRegletteLeft + 8, kRegletteTop);
    ui_->LblVersion->setText(Q("Version " + s.NumVersion));
    s.LesMotsOuvert = false;
    NouvellePartieDemandee = false;
    ui_->CmdAbout->setToolTip(Q("A propos du jeu " + s.TitreJeu));
    LargeurCaseChevalet =
        static_cast<std::int16_t>(std::lrint((ui_->PicReglette->width() - 3) / 7.0));
    ExprPlato.SubDico(s.Dictionnaire);
    ui_->CmdSon->setIcon(s.SonsOK ? ImgHP1() : ImgHP2());
    ApplyLettersLeft();
    ui_->CmdListes->setEnabled(s.ListMotsOuvert == 0);
    LoadToolsFrame();
    const QRect board = ui_->Plateau1->geometry(), rack = ui_->PicReglette->geometry();
    game_.Load({{board.x(), board.y(), board.width(), board.height()},
                {rack.x(), rack.y(), rack.width(), rack.height()},
                {0, 0, kClientWidth, kClientHeight},
                TileFaces::kSize,
                LargeurCaseChevalet});

    Scheduler& scheduler = CurrentScheduler();
    timEnreg_ = scheduler.NewTimer(false, [this] { TimEnreg_Timer(); });
    timDeb_ = scheduler.NewTimer(false, [this] { TimDeb_Timer(); });
    timChoix_ = scheduler.NewTimer(false, [this] { TimChoix_Timer(); });
    Render();
    timEnreg_->Start(100);
}

void FrmPlato::TimEnreg_Timer() {
    // The options are kept for the next run as well as possible: a store that cannot be
    // written must not stop the game.
    try {
        WriteOptions(Settings(), State().NomJoueurSaisi);
    } catch (const Failure&) {
    }
    timDeb_->Start(100);
}

void FrmPlato::TimDeb_Timer() {
    ProgramState& s = State();
    LargeurJeton = static_cast<std::int16_t>(TileFaces::kSize);
    game_.display.LblNomJ.Caption = s.NomJoueur;
    game_.display.LblCrono.ForeColor = s.ChronoPartie == "yes" ? kDarkRed : kGrey;
    game_.display.LblDuree.ForeColor = s.DureePartie ? kTeal : kGrey;
    if (s.OuvrirPartie < 255) {
        Play([this] { game_.CmdNew_Click(); });
    } else {
        timChoix_->Start(100);
        game_.display.Caption = s.TitreJeu;
    }
    if (!Loaded()) return; // the program was left while the game was set up
    Render();
    Widget()->show();
    Widget()->activateWindow();
    ShowBusyPointer(false);
}

void FrmPlato::TimChoix_Timer() {
    CmdOuvre_Click();
}

void FrmPlato::CmdSon_Click() {
    ProgramState& s = State();
    s.SonsOK = !s.SonsOK;
    ui_->CmdSon->setIcon(s.SonsOK ? ImgHP1() : ImgHP2());
    if (s.SonsOK) PlaySon(3);
}

bool FrmPlato::FormUnload() {
    ProgramState& s = State();
    if (!NouvellePartieDemandee) {
        // The answer counts for the game as it stands when it comes: a question that no longer
        // fits it is asked again.
        Game::CloseQuestion asked = game_.FormUnloadQuestion();
        for (;;) {
            std::int16_t answer = 0;
            {
                const Game::OpenBox box(game_);
                answer = MsgBox(asked.text, asked.code, s.TitreJeu);
            }
            if (answer == kAnswerNo) return false;
            const Game::CloseQuestion now = game_.FormUnloadQuestion();
            if (now == asked) break;
            asked = now;
        }
        EndProgram();
    }
    // The word finder closes with the board; its dialogs go first: their timers would outlive it.
    WordTools().FrmLesMots.Unload();
    Board().FrmJoc.Unload();
    Board().FrmBoiteD.Unload();
    Board().FrmChangLet.Unload();
    Results().FrmBest.Unload();
    Results().FrmFini.Unload();
    game_.Unload();
    timEnreg_.reset();
    timDeb_.reset();
    timChoix_.reset();
    ShowBusyPointer(false);
    Windows().FrmPartie.Load();
    return true;
}

void FrmPlato::Refresh() {
    Render();
    if (Loaded() && Widget()->isVisible()) Widget()->repaint();
}

void FrmPlato::ClearBoard() {
    picture_.Clear();
    if (ui_) ui_->Plateau1->update();
}

void FrmPlato::DrawGrille(const ClsPlateau& board) {
    picture_.DrawGrille(board);
    if (ui_) ui_->Plateau1->repaint();
}

void FrmPlato::SubDessineMot(const ClsWord& move, const ClsPlateau& board) {
    picture_.SubDessineMot(move, board);
    if (ui_) ui_->Plateau1->update();
}

void FrmPlato::BoardMessage(const std::string& text) {
    Board().FrmBoiteD.ShowMessage(Widget(), text, State().ChronoPartie == "yes", CronoText());
}

void FrmPlato::ShowHint(const HintView& hint) {
    Board().FrmBoiteD.ShowSuggestion(Widget(), hint.word, hint.PositionLine(),
                                     std::to_string(hint.points), hint.definition,
                                     State().ChronoPartie == "yes", CronoText());
}

std::string FrmPlato::AskJokerLetter() {
    return Board().FrmJoc.Ask(Widget(), State().ChronoPartie == "yes", CronoText());
}

std::string FrmPlato::AskExchange() {
    // The rack as the player sees it, place by place.
    std::array<RackTileInfo, 7> rack;
    for (std::size_t p = 0; p < rack.size(); ++p) {
        const RackPlace& place = game_.JetonsPoses[p];
        if (place.Letter.empty() || place.Tile < 0 || place.Tile >= Game::kRackSize) continue;
        const TileView& tile = game_.display.PicGamer[static_cast<std::size_t>(place.Tile)];
        rack[p] = {tile.Tag, place.Tile, tile.Visible};
    }
    return Board().FrmChangLet.Ask(Widget(), rack, State().ChronoPartie == "yes", CronoText());
}

void FrmPlato::CheckBestScore(int score) {
    const ProgramState& s = State();
    CheckNewScore(s.TypePartie, s.NomJoueur, score, Widget());
}

void FrmPlato::CmdAna_Click() {
    std::string rack;
    for (const TileView& tile : game_.display.PicGamer)
        rack += tile.Tag;
    WordTools().FrmLesMots.ShowFor(rack);
}

std::function<std::string()> FrmPlato::CronoText() const {
    return [this] { return game_.display.LblCrono.Caption; };
}

void FrmPlato::LoadScoreSheet(const ScoreSheetView& sheet) {
    FrmFini& fini = Results().FrmFini;
    fini.onClosed = [this] { Play([this] { game_.FrmFini_Closed(); }); };
    fini.Fill(sheet);
}

void FrmPlato::ShowScoreSheet() {
    ShowBusyPointer(false);
    Results().FrmFini.ShowModal();
}

QPixmap FrmPlato::TilePicture(const TileView& tile) const {
    const int index = tile.FaceLetter >= 'A' && tile.FaceLetter <= 'Z' ? tile.FaceLetter - 'A'
                                                                       : TileFaces::kBlank;
    if (tile.Colour == TileColour::Noir && !tile.JokerFace)
        return QPixmap::fromImage(faces_.ImgLet(index));
    const char letter = tile.Colour == TileColour::Bleu || tile.Colour == TileColour::Noir
                            ? static_cast<char>(tile.FaceLetter - 'A' + 'a')
                            : tile.FaceLetter;
    const std::optional<QImage> face = faces_.Face(std::string_view(&letter, 1), tile.Colour);
    return QPixmap::fromImage(face ? *face : faces_.ImgLet(index));
}

void FrmPlato::Render() {
    if (!ui_) return;
    const BoardDisplay& d = game_.display;
    QWidget* window = Widget();
    window->setWindowTitle(Q(d.Caption));
    // Only a change of the game's own state: the about box blocks the window by itself.
    if (d.Enabled != enabledShown_) SetWindowEnabled(window, d.Enabled);
    enabledShown_ = d.Enabled;
    ShowBusyPointer(d.BusyPointer);
    const std::pair<QLabel*, const LabelView*> labels[] = {{ui_->LblPtsJoueur, &d.LblPtsJoueur},
                                                           {ui_->LblPtsOrdi, &d.LblPtsOrdi},
                                                           {ui_->LblNomJ, &d.LblNomJ},
                                                           {ui_->LblNomO, &d.LblNomO},
                                                           {ui_->LblTirage, &d.LblTirage},
                                                           {ui_->LblCrono, &d.LblCrono},
                                                           {ui_->LblDuree, &d.LblDuree},
                                                           {ui_->LblIndic, &d.LblIndic},
                                                           {ui_->LblLetReste, &d.LblLetReste},
                                                           {ui_->LblLettresUC, &d.LblLettresUC},
                                                           {ui_->LblDef, &d.LblDef},
                                                           {ui_->LblPts, &d.LblPts},
                                                           {ui_->LblPtsBis, &d.LblPtsBis}};
    for (const auto& [label, view] : labels)
        Apply(label, *view);
    const std::pair<QAbstractButton*, const ButtonView*> buttons[] = {
        {ui_->CmdValider, &d.CmdValider},    {ui_->CmdSauterTr, &d.CmdSauterTr},
        {ui_->CmdChange, &d.CmdChange},      {ui_->CmdRanger, &d.CmdRanger},
        {ui_->CmdSolution, &d.CmdSolution},  {ui_->CmdAna, &d.CmdAna},
        {ui_->CmdGame, &d.CmdGame},          {ui_->CmdArret, &d.CmdArret},
        {ui_->CmdOuvre, &d.CmdOuvre},        {ui_->CmdEndRnd, &d.CmdEndRnd},
        {ui_->CmdEnregPart, &d.CmdEnregPart}};
    for (const auto& [button, view] : buttons)
        Apply(button, *view);
    ui_->Plateau1->SetHintMark(d.HintMark);
    RenderSidePanel();
    RenderToolsFrame();

    const QString history = Q(d.TxtHisto);
    if (ui_->TxtHisto->toPlainText() != history) {
        ui_->TxtHisto->setPlainText(history);
        ui_->TxtHisto->verticalScrollBar()->setValue(ui_->TxtHisto->verticalScrollBar()->maximum());
    }
    for (int i = 0; i < Game::kRackSize; ++i) {
        const TileView& tile = d.PicGamer[i];
        QLabel* picture = ui_->PicGamer[i];
        picture->move(tile.Left, tile.Top);
        picture->setPixmap(TilePicture(tile));
        picture->setVisible(tile.Visible);
        picture->setAttribute(Qt::WA_TransparentForMouseEvents, !tile.Enabled);
        picture->raise();
    }
    // The tile being dragged goes over the others.
    if (const int held = game_.PositionSouris.tile; held >= 0) ui_->PicGamer[held]->raise();
}
