// Opening a saved game: a new game of the saved type, the saved values written over it, then
// the player's turn, or the finished game's end state.
#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/Scheduler.h"
#include "engine/ClsPlateau.h"
#include "game/Game.h"
#include "game/GameEffects.h"
#include "game/HistoryLine.h"
#include "game/SavedGame.h"
#include "game/Score.h"

void Game::RestoreSavedGame(const SavedGame& saved, const std::string& name) {
    ProgramState& s = state_;
    NomPartie = name;
    const std::string& br = s.SautLigne;
    const bool lettered = saved.board.find_first_not_of('-') != std::string::npos;
    PartieRestauree = true;
    // The opening-move rules are off for a board that already holds words.
    s.PartieOuverte = lettered ? 1 : 0;
    // The new game is set up as the saved type: its clocks and search follow the type.
    s.TypePartie = saved.type;
    s.NomJoueur = saved.player;
    CmdNew_Click();
    // The throw-away game's clock must not run out while the saved one is written over it.
    timChrono_->Stop();
    display.CmdGame.Visible = false;
    display.CmdArret.Visible = true;
    JoueurAPasse = false;
    NbPasses = 0;
    QuiJoue = 1;
    display.LblNomJ.Caption = s.NomJoueur;

    static constexpr const char* kTypes[] = {" - Partie de type classique.",
                                             " - Partie de type duplicate.",
                                             " - Partie de type entraînement."};
    display.Caption = SavedGameCaption(s.TitreJeu, NomPartie, saved.type);
    const std::string notice =
        NomPartie + kTypes[StoredNumber(saved.type)] + br + "Créée par " + s.NomJoueur + ".";
    PlateauJeu = std::make_shared<ClsPlateau>(s.Dictionnaire, s.ValeurLettre);
    if (saved.type == GameType::Duplicate) {
        PlateauDupli = std::make_shared<ClsPlateau>(s.Dictionnaire, s.ValeurLettre);
        CoupJoueur = {};
    }

    Pioche = saved.bag;
    SubLettresReste();
    JetonsOrdi = saved.computerRack;
    display.LblLettresUC.Caption = saved.type == GameType::Classique ? JetonsOrdi : "";
    s.PartieFinie = saved.finished ? 1 : 0;
    NbTirages = saved.turns;
    display.LblTirage.Caption = TurnText(NbTirages);
    // Which half of its round a classic game stopped in is told by its history, not saved.
    DemiTour = saved.type == GameType::Classique && RoundOpen(saved.history, NbTirages) ? 2 : 1;
    CoupEnCours = static_cast<std::int16_t>(saved.moves);
    ScoreJoueur = BoundedScore(saved.playerScore);
    ScoreOrdi = BoundedScore(saved.computerScore);
    ShowScores();

    for (int row = 0; row < ClsPlateau::kSize; ++row)
        for (int col = 0; col < ClsPlateau::kSize; ++col) {
            const char c = saved.board[static_cast<std::size_t>(row * ClsPlateau::kSize + col)];
            const std::string letter = c == '-' ? "" : std::string(1, c);
            PlateauJeu->SubCase(col, row, letter);
            if (PlateauDupli && saved.type == GameType::Duplicate)
                PlateauDupli->SubCase(col, row, letter);
        }
    if (lettered) {
        PlateauJeu->SubWordFirst(false);
        if (saved.type == GameType::Duplicate) PlateauDupli->SubWordFirst(false);
    }
    effects_.ClearBoard();
    effects_.DrawGrille(*PlateauJeu);

    // Every place is rebuilt from the saved rack: tile i at place i.
    JetonsPoses.fill({});
    for (int i = 0; i < kRackSize; ++i) {
        const std::string& tag = saved.rack[static_cast<std::size_t>(i)];
        TileView& tile = display.PicGamer[static_cast<std::size_t>(i)];
        if (tag.empty()) {
            JetonsJoueur[static_cast<std::size_t>(i)] = {};
            ShowTile(i);
            tile.Visible = false;
            tile.Left = geometry_.PlaceLeft(i);
            tile.Top = geometry_.PlaceTop();
        } else {
            SetUpRackTile(i, tag[0], i);
        }
        tile.Enabled = true;
    }
    display.TxtHisto = saved.history;

    if (saved.finished) {
        s.PartieTerminee = true;
        HorlogeAffichee = 0;
        ShowCrono(0);
        display.LblDuree.Caption = "0:00:00";
        display.CmdSolution.Enabled = false;
        display.PicBut12 = false;
        display.CmdAna.Enabled = false;
        display.CmdSauterTr.Enabled = false;
        display.CmdChange.Enabled = false;
        display.LblIndic.Caption = br + "Partie terminée.";
        for (TileView& tile : display.PicGamer)
            tile.Enabled = false;
        s.Message = br + "Cette partie, commencée par " + s.NomJoueur + ", est terminée.";
        effects_.Refresh();
        MsgBox(s.Message, kBoxInformation, s.TitreJeu);
        return;
    }
    display.CmdSolution.Enabled = true;
    display.PicBut12 = true;
    display.LblIndic.Caption = br + s.NomJoueur + ", c'est à vous de jouer.";
    effects_.Refresh();
    MsgBox(notice, kBoxInformation, s.TitreJeu);
    // The player's turn opens once the notice is read.
    if (saved.type == GameType::Duplicate) {
        OpenTurn();
        SubDemarreChrono();
        StartDuplicateSearch();
        display.CmdSauterTr.Enabled = !JetonsOrdi.empty();
    } else {
        SubJoueurJoue();
    }
}
