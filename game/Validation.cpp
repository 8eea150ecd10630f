// Validating the player's move: the carrelix, the tiles taken off the rack, and the move laid,
// scored and written in a classic or training game, which then goes on or ends.
#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/Scheduler.h"
#include "common/Sounds.h"
#include "engine/ClsPlateau.h"
#include "engine/MoveScore.h"
#include "engine/Place.h"
#include "game/Game.h"
#include "game/GameEffects.h"
#include "game/Score.h"
#include "game/ScoreSheet.h"
#include "lexicon/Letters.h"

#include <algorithm>

namespace {

// More than this with the seven tiles is worth the carrelix's fanfare: the bonus and six
// points, so that a whole rack of jokers and the lowest letters off the premiums is not.
constexpr int kCarrelixPoints = MoveScore::kAllTilesBonus + 6;

} // namespace

void Game::CmdValider_Click() {
    ProgramState& s = state_;
    if (ActionRunning() || !display.CmdValider.Enabled) return;
    action_ = true;
    CancelDrag();
    if (s.TypePartie == GameType::Entrainement) display.LblIndic.Caption.clear();
    display.BusyPointer = true;
    display.Enabled = false;
    BusyStatusLine();
    display.LblDef.Caption.clear();
    effects_.Refresh();

    const ClsWord move = SubVerifPose();
    if (move.Express.empty()) {
        // Nothing legal stands on the board any more: the turn goes on as it was.
        ResetStatusLine();
        display.BusyPointer = false;
        display.Enabled = true;
        action_ = false;
        return;
    }
    JoueurAPasse = false;
    HideHintMark();
    PartieModifiee = 1;

    // The carrelix lays the seven tiles of the rack; the places the bag could no longer fill
    // lay nothing.
    const auto laid = std::count_if(JetonsJoueur.begin(), JetonsJoueur.end(),
                                    [](const PlayerTile& tile) { return tile.OnBoard(); });
    if (move.CountP > kCarrelixPoints && laid == kRackSize) {
        PlaySon(kSoundSevenTiles);
        if (s.OptionalMessagesShown()) {
            const std::string& br = s.SautLigne;
            MsgBox(" " + br + "  Bravo ! Avec  le  mot " + UpperCased(move.Express) + " ," + br +
                       "vous venez de réaliser un carrelix.      " + br + " ",
                   kBoxOk, s.TitreJeu);
        }
    }

    TakeLaidTilesOff(move);
    display.CmdValider.Enabled = false;
    display.PicBut22 = false;
    display.CmdRanger.Enabled = false;
    display.CmdSauterTr.Enabled = false;
    display.CmdChange.Enabled = false;
    for (TileView& tile : display.PicGamer)
        tile.Enabled = false;
    PlateauJeu->SubWordFirst(false);
    NbPasses = 0;
    if (s.TypePartie == GameType::Duplicate) {
        // The turn ends with the computer's word for the same draw; the window stays closed
        // until then.
        display.LblIndic.Caption = s.SautLigne + "L'ordinateur joue...";
        CoupJoueur = move;
        CmdEndRnd_Click();
        ValidationEnd();
        action_ = false;
        return;
    }

    ScoreJoueur = BoundedScore(ScoreJoueur + move.CountP);
    ShowScores();
    SubHistorique(s.NomJoueur, move);
    display.LblPts.Caption = "0";
    display.LblPtsBis.Caption = "pts";
    PlateauJeu->SubCaserWord(move);
    effects_.DrawGrille(*PlateauJeu);
    SubTirageJoueur();

    const bool out = std::all_of(JetonsJoueur.begin(), JetonsJoueur.end(),
                                 [](const PlayerTile& tile) { return tile.Tag.empty(); });
    if (out) {
        PlayerOut();
    } else if (s.TypePartie == GameType::Entrainement) {
        display.CmdSauterTr.Enabled = true;
        for (TileView& tile : display.PicGamer)
            tile.Enabled = true;
        display.CmdChange.Enabled = Pioche.size() >= kRackSize;
        SubTirageJoueur();
        // Every move of a timed training game has its own think time.
        if (state_.Timed()) SubDemarreChrono();
        PlaySon(kSoundPlayersTurn);
        display.Enabled = true;
        ResetStatusLine();
    } else {
        display.LblIndic.Caption = s.SautLigne + "L'ordinateur joue...";
        QuiJoue = 2;
        const std::shared_ptr<ClsPlateau> board = PlateauJeu;
        SubOrdiJoue();
        if (board != PlateauJeu || Stopped()) {
            action_ = false; // the game was stopped or replaced during the computer's turn
            return;
        }
        if (JetonsOrdi.empty() && Pioche.empty()) {
            ValidationEnd();
            action_ = false;
            return;
        }
        PlaySon(kSoundPlayersTurn);
        display.BusyPointer = false;
        display.Enabled = true;
        ResetStatusLine();
        display.LblIndic.Caption = s.SautLigne + s.NomJoueur + ", c'est à vous de jouer.";
    }
    ValidationEnd();
    display.BusyPointer = false;
    action_ = false;
}

void Game::ValidationEnd() {
    if (display.PicPlus != 1) timFra_->Start(1);
    display.CmdEnregPart.Visible = true;
}

void Game::TimFra_Timer() {
    display.PicPlus = 1;
}

// The tiles laid by `move` leave the rack: each square of the word that a tile of this turn
// covers empties that tile.
void Game::TakeLaidTilesOff(const ClsWord& move) {
    const Coordinates at = ReadPlace(move.Place);
    for (int k = 0; k < static_cast<int>(move.Express.size()); ++k) {
        const Square square =
            at.across ? Square{at.column + k, at.row} : Square{at.column, at.row + k};
        for (int i = 0; i < kRackSize; ++i)
            if (JetonsJoueur[i].OnBoard() && JetonsJoueur[i].Laid == square) {
                RemoveTile(i);
                break;
            }
    }
}

// The player has used every tile and the bag is empty: the player gains the computer's letters,
// which the computer loses.
void Game::PlayerOut() {
    ProgramState& s = state_;
    const int q = ComputerRackPoints();
    const std::string record =
        ScoreRecord({s.NomJoueur, ScoreJoueur, Gain(q)}, {"Ordinateur", ScoreOrdi, Deduction(q)});
    ScoreOrdi = BoundedScore(ScoreOrdi - q);
    ScoreJoueur = BoundedScore(ScoreJoueur + q);
    ShowScores();
    EndGame(record);
}
