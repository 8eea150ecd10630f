// Starting a game: the game state reset, the bag built, who begins, the first racks, and the
// computer's first move or the first duplicate search.
#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/Random.h"
#include "common/Scheduler.h"
#include "common/Sounds.h"
#include "engine/ClsPlateau.h"
#include "game/Bag.h"
#include "game/Game.h"
#include "game/GameEffects.h"
#include "game/SavedGame.h"

// Resets the game for a new start, builds the bag, then starts play according to the game type.
// RestoreSavedGame calls it with PartieRestauree set and writes the saved values over the result,
// so the restore case skips some steps below.
void Game::CmdNew_Click() {
    ProgramState& s = state_;
    const std::string& br = s.SautLigne;
    // The definition line is cleared only when an unfinished game that already has a move is
    // replaced.
    if (!s.PartieTerminee && CoupEnCours >= 1) {
        display.LblIndic.Caption.clear();
        display.LblDef.Caption.clear();
    }
    // CoupEnCours still holds the previous game's count here, because it is reset further down.
    // From its third move on, or when restoring, the short turn prompt is shown; otherwise the
    // drag instructions are shown.
    if (CoupEnCours >= 3 || PartieRestauree)
        display.LblIndic.Caption = br + s.NomJoueur + ", c'est à vous de jouer.";
    else
        display.LblIndic.Caption = "Pour composer un mot, faire" + br +
                                   "glisser les jetons du chevalet" + br +
                                   "vers le tableau de jeu.";

    // Pending actions and the end and score timers are stopped before the state they would act on
    // is reset.
    CancelPending();
    timFrmFin_->Stop();
    timScore_->Stop();
    HideHintMark();
    display.CmdGame.Visible = false;
    display.CmdArret = {"Arrêter la partie", "Arrêter la partie en cours", true, true};
    display.CmdSolution.Enabled = true;
    display.PicBut12 = true;
    display.CmdOuvre.Enabled = false;
    display.CmdAna.Enabled = true;
    // No input while the game is set up: the computer's first move and the first duplicate
    // search let events run, and the window may already be on screen.
    display.Enabled = false;
    effects_.Refresh();

    NbPasses = 0;
    NbTirages = 1;
    display.LblTirage.Caption = "01";
    DemiTour = 1;
    JoueurAPasse = false;
    s.PartieTerminee = false;
    CoupEnCours = 0;
    s.PartieFinie = 0;
    display.TxtHisto.clear();
    // Every new game takes the next number. EndOpening takes it back when a game was opened, so
    // the game built only to be written over does not use up a number.
    ++NumeroPartie;
    PartieArretee = false;
    TempsDepasse = 0;
    // The clock is reset only when a game duration is set.
    if (s.DureePartie) {
        HorlogeAffichee = 1;
        HorlogeEnMarche = 0;
        HorlogeSecondes = HorlogeMinutes = HorlogeHeures = 0;
    }

    JetonsJoueur.fill({});
    JetonsPoses.fill({});
    for (int i = 0; i < kRackSize; ++i)
        ShowTile(i);
    JetonsOrdi.clear();

    // The bag is built from the letter distribution. Options 1 to 3 replace it with the preset bag
    // at index OptPioche - 1; for example, option 2 takes kPresetBags[1]. Any other value keeps
    // the built bag.
    Pioche = BagFromDistribution(s.Distribution);
    if (display.OptPioche >= 1 && display.OptPioche <= 3)
        Pioche = kPresetBags[static_cast<std::size_t>(display.OptPioche - 1)];

    ScoreJoueur = ScoreOrdi = 0;
    ShowScores();
    PlateauJeu = std::make_shared<ClsPlateau>(s.Dictionnaire, s.ValeurLettre);

    // A restored game always resumes on the player's turn. Setting PremierTour to 1 stays in the
    // program state after this call.
    if (PartieRestauree) {
        s.PremierTour = 1;
        QuiJoue = 1;
    }
    display.Caption = UnsavedGameCaption(s.TitreJeu, s.TypePartie);
    switch (s.TypePartie) {
    case GameType::Classique:
        display.LblNomO.ForeColor = kBlack;
        display.LblPtsOrdi.ForeColor = kComputerBlue;
        // For a restore, no racks are drawn and no first move is made. RestoreSavedGame sets up
        // the racks and the turn itself.
        if (!PartieRestauree) StartClassicGame();
        break;
    case GameType::Duplicate:
        display.LblNomO.ForeColor = kBlack;
        display.LblPtsOrdi.ForeColor = kComputerBlue;
        PlateauDupli = std::make_shared<ClsPlateau>(s.Dictionnaire, s.ValeurLettre);
        JetonsOrdi.clear();
        SubTirageDuplicate();
        CoupJoueur = {};
        OpenTurn();
        SubDemarreChrono();
        StartDuplicateSearch();
        break;
    case GameType::Entrainement:
        display.LblNomO.ForeColor = kGrey;
        display.LblPtsOrdi.ForeColor = kGrey;
        // A training game has only the player's rack. The computer's name and score are greyed
        // above.
        SubTirageJoueur();
        SubJoueurJoue();
        break;
    default:
        break;
    }
    display.BusyPointer = false;

    // If the computer has just exchanged, the flag is only consumed and no sound plays. Otherwise
    // the turn sound plays unless PartieOuverte is 1.
    if (s.SonsOK) {
        if (OrdiAChange)
            OrdiAChange = false;
        else if (s.PartieOuverte != 1)
            PlaySon(kSoundPlayersTurn);
    }
    display.Enabled = true;
    display.LblIndic.BackColor = kLightGrey;
    display.LblIndic.Bold = false;
    display.LblIndic.ForeColor.reset();
}

// Decides who begins a classic game. If PremierTour is 0, a random draw sets QuiJoue. If
// PremierTour is 1, or the draw gave 1, the player begins. Any other case gives the first move to
// the computer.
void Game::StartClassicGame() {
    ProgramState& s = state_;
    const std::string& br = s.SautLigne;
    QuiJoue = -1;
    // This flag keeps the random-draw message from being followed by a second "who begins" box.
    bool announced = false;
    if (s.PremierTour == 0) {
        QuiJoue = RndInt(2) + 1;
        const std::string text = QuiJoue == 1 ? "Après tirage aléatoire, c'est vous," + br +
                                                    s.NomJoueur + ", qui commencez la partie.      "
                                              : "Après tirage aléatoire, c'est" + br +
                                                    "l'ordinateur qui commence la partie.      ";
        if (s.OptionalMessagesShown()) {
            MsgBox(text, kBoxInformation, s.TitreJeu);
            announced = true;
        }
    }
    if (s.PremierTour == 1 || QuiJoue == 1) {
        QuiJoue = 1;
        if (s.OptionalMessagesShown() && !announced)
            MsgBox("C'est vous, " + s.NomJoueur + ", qui commencez la partie.      ",
                   kBoxInformation, s.TitreJeu);
        // The rack of the side that begins is drawn from the bag first.
        SubTirageJoueur();
        SubTirageOrdi();
        if (state_.Timed()) SubDemarreChrono();
        SubJoueurJoue();
    } else {
        QuiJoue = 2;
        if (s.OptionalMessagesShown() && !announced)
            MsgBox("L'ordinateur commence la partie.      ", kBoxInformation, s.TitreJeu);
        SubTirageOrdi();
        SubTirageJoueur();
        // Exchange stays off while the computer makes the first move.
        display.CmdChange.Enabled = false;
        if (state_.Timed()) SubDemarreChrono();
        SubOrdiJoue();
    }
}

// The computer's search for the common rack, run to its end: a first-move search, which the
// move clock cannot stop; the player's word is compared with its best at the turn's end.
void Game::StartDuplicateSearch() {
    // The local pointer holds this board for the whole call, even if PlateauDupli is replaced
    // meanwhile.
    const std::shared_ptr<ClsPlateau> board = PlateauDupli;
    if (board->SubCherche()) return;
    // The search gets its own copy of the rack, so JetonsOrdi is left as it was.
    std::string rack = JetonsOrdi;
    board->TrouveSolution(rack, state_.PartieOuverte == 1);
}
