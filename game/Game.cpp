#include "game/Game.h"

#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/Scheduler.h"
#include "engine/ClsPlateau.h"
#include "game/GameEffects.h"
#include "lexicon/Letters.h"

#include <vector>

namespace {

// How long a timer put off by an action or a box waits before it falls again.
constexpr int kPutOffMs = 500;

} // namespace

Game::Game(ProgramState& state, GameEffects& effects) : state_(state), effects_(effects) {}

Game::~Game() = default;

void Game::Load(const TileGeometry& geometry) {
    ProgramState& s = state_;
    geometry_ = geometry;
    display = BoardDisplay::Design();
    // The player's tiles go with the pictures they are drawn in.
    JetonsJoueur.fill({});
    clockBackground_.reset();
    CompteSansSolution = 0;
    CoupEnCours = 0;
    CompteEquilibrage = 0;
    display.LblNomJ.Caption = s.NomJoueur;
    s.PartieOuverte = 0;
    s.PartieFinie = 0;
    PartieModifiee = 0;
    PartieRestauree = false;
    // The whole game clock starts again: a game ended within the second before the window
    // closed would otherwise carry its minutes into the next window's first game.
    HorlogeAffichee = 0;
    HorlogeEnMarche = 0;
    HorlogeSecondes = 0;
    HorlogeMinutes = 0;
    HorlogeHeures = 0;
    s.EtatMeilleurs = -1;
    if (!s.DureePartie) display.LblDuree.ForeColor = kGrey;
    if (s.ChronoPartie == "no") display.LblCrono.ForeColor = kGrey;
    NbTirages = 0;
    DemiTour = 1;
    display.Caption = s.TitreJeu;
    effects_.ClearBoard();
    PlateauJeu.reset();
    if (s.LettresReste == 0) display.LblLetReste.Visible = false;
    if (s.IsAccessWord(s.Sesame)) {
        if (s.ChoixJokers != 0) display.OptJok = s.ChoixJokers;
        display.OptPioche = s.ChoixPioche;
    }
    display.LblIndic.Caption = "Donnez un nom pour le" + s.SautLigne +
                               "joueur et choisissez un type" + s.SautLigne + "de partie à jouer.";

    timChrono_ = NewTimer(true, &Game::TimChrono_Timer);
    timerEpie_ = NewTimer(true, &Game::TimerEpie_Timer);
    timNext_ = NewTimer(false, &Game::TimNext_Timer);
    timFrmFin_ = NewTimer(false, &Game::TimFrmFin_Timer);
    timPasseEnDupli_ = NewTimer(false, &Game::TimPasseEnDupli_Timer);
    timScore_ = NewTimer(false, &Game::TimScore_Timer);
    timFra_ = NewTimer(false, &Game::TimFra_Timer);
    timCligno_ = NewTimer(true, &Game::TimCligno_Timer);
    timerEpie_->Start(1000);
}

std::unique_ptr<Timer> Game::NewTimer(bool repeating, void (Game::*tick)()) {
    // Each tick shows what it changed.
    return CurrentScheduler().NewTimer(repeating, [this, tick] {
        (this->*tick)();
        effects_.Refresh();
    });
}

bool Game::PutOff(Timer& timer) {
    if (!ActionRunning()) return false;
    timer.Start(kPutOffMs);
    return true;
}

void Game::Unload() {
    if (timCligno_) timCligno_->Stop();
    for (Timer* timer : {timChrono_.get(), timerEpie_.get(), timNext_.get(), timFrmFin_.get(),
                         timPasseEnDupli_.get(), timScore_.get(), timFra_.get()})
        if (timer) timer->Stop();
}

void Game::ShowScores() {
    display.LblPtsJoueur.Caption = std::to_string(ScoreJoueur);
    display.LblPtsOrdi.Caption = std::to_string(ScoreOrdi);
}

Game::CloseQuestion Game::FormUnloadQuestion() const {
    // A game that ended, or was stopped, has nothing left to abandon.
    if (state_.PartieTerminee || Stopped() || CoupEnCours < 2)
        return {"               Quitter le jeu ?", kBoxYesNo};
    if (PartieModifiee != 0)
        return {"La partie n'a pas été enregistrée," + state_.SautLigne +
                    "voulez-vous quitter maintenant ?",
                kBoxYesNo + kBoxNoByDefault};
    return {"Voulez-vous abandonner la partie en cours ?   ", kBoxYesNo + kBoxNoByDefault};
}

std::string Game::AllTiles() const {
    std::string tiles = Pioche + JetonsOrdi;
    // In a duplicate game the rack shows the common draw, which JetonsOrdi already holds.
    // A joker laid as a proposal holds its letter in upper case: it is still a joker.
    if (state_.TypePartie != GameType::Duplicate)
        for (const PlayerTile& tile : JetonsJoueur)
            if (!tile.Tag.empty()) tiles += tile.Tag[0] < 'a' ? '?' : tile.Tag[0];
    if (PlateauJeu)
        for (int row = 0; row < ClsPlateau::kSize; ++row)
            for (int col = 0; col < ClsPlateau::kSize; ++col)
                if (const char c = PlateauJeu->Cell(col, row)) tiles += c >= 'a' ? c : '?';
    return UpperCased(tiles);
}

TileCheckReport Game::TileCheck(const std::string& br) const {
    std::vector<std::string> rack;
    for (const PlayerTile& tile : JetonsJoueur)
        rack.push_back(tile.Tag);
    return CheckTiles(PlateauJeu.get(), rack, display.LblLettresUC.Caption, Pioche, br);
}

void Game::LblDef(const std::string& caption) {
    display.LblDef.Caption = caption;
}

void Game::LblResult(const std::string& caption) {
    display.LblResult.Caption = caption;
}

void Game::LblNumLigne(const std::string& caption) {
    display.LblNumLigne.Caption = caption;
}

void Game::ShowCmdVerifInternet() {
    display.CmdVerifInternet.Visible = true;
}

bool Game::LookUpPanelVisible() const {
    return display.PicPlus == 2;
}
