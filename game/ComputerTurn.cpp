// The computer's turn in a classic game, and the opening of the player's turn.
#include "common/ProgramState.h"
#include "common/Random.h"
#include "common/Scheduler.h"
#include "common/Sounds.h"
#include "engine/ClsPlateau.h"
#include "engine/Place.h"
#include "game/Bag.h"
#include "game/Game.h"
#include "game/GameEffects.h"
#include "game/MoveChoice.h"
#include "game/Score.h"
#include "game/ScoreSheet.h"
#include "lexicon/Letters.h"

#include <vector>

namespace {

// The bag must hold this many tiles for an exchange.
constexpr std::size_t kExchangeBag = 7;

} // namespace

void Game::SubOrdiJoue() {
    ProgramState& s = state_;
    // One search at a time on the game's board; the board stays alive for this turn even if
    // a new game replaces it while events run inside the search.
    const std::shared_ptr<ClsPlateau> board = PlateauJeu;
    if (!board || board->SubCherche()) return;
    display.BusyPointer = true;
    QuiJoue = 2;
    if (state_.Timed()) SubDemarreChrono();
    std::int32_t found = board->TrouveSolution(JetonsOrdi, s.PartieOuverte == 1);
    timChrono_->Stop();
    if (board != PlateauJeu) return; // another game began meanwhile

    std::optional<ClsWord> move;
    if (found > 0) move = ChooseMove(*board, s.Difficulte, s);
    // At strength 5 a search whose moves all score 0 chooses none: as good as no move.
    if (!move) found = 0;
    const bool weak = found > 0 && Pioche.size() >= kExchangeBag && s.Difficulte >= 3 &&
                      move->CountP < 3 * s.Difficulte;
    // Stopped during the search: a word it would have played is still laid and scored, but
    // the stopped game gets no pass, exchange, refill or new turn.
    if (Stopped()) {
        if (found > 0 && !weak) LayComputerMove(*move);
        return;
    }
    if (found == 0) {
        effects_.DrawGrille(*board);
        if (Pioche.size() < kExchangeBag) {
            SubHistorique("OrdiPasse", ClsWord{});
            ShowBoardMessage("L' ordinateur  passe  son  tour.");
            if (board != PlateauJeu || Stopped()) return;
            if (++NbPasses >= 4) {
                SubFinBlocage();
                return;
            }
        } else {
            SubOrdiChange();
            NbPasses = 0;
        }
    } else if (weak) {
        // A weak word is not worth playing while the bag can renew the rack.
        SubOrdiChange();
        NbPasses = 0;
    } else {
        LayComputerMove(*move);
    }
    if (board != PlateauJeu || Stopped()) return; // a box let the player stop meanwhile
    SubTirageOrdi();
    if (Pioche.empty() && JetonsOrdi.empty()) {
        ComputerOut();
        return;
    }
    SubJoueurJoue();
}

// The computer has laid its last tile with the bag empty: it gains the letters left on the
// player's rack, which the player loses.
void Game::ComputerOut() {
    ProgramState& s = state_;
    const int p = RackPoints();
    const std::string record =
        ScoreRecord({s.NomJoueur, ScoreJoueur, Deduction(p)}, {"Ordinateur", ScoreOrdi, Gain(p)});
    ScoreOrdi = BoundedScore(ScoreOrdi + p);
    ScoreJoueur = BoundedScore(ScoreJoueur - p);
    ShowScores();
    display.LblIndic.Caption =
        s.SautLigne + "L'ordinateur a posé" + s.SautLigne + "tous ses jetons.";
    EndGame(record);
}

void Game::LayComputerMove(const ClsWord& move) {
    ClsPlateau& board = *PlateauJeu;
    NbPasses = 0;
    board.SubWordFirst(false);
    effects_.DrawGrille(board);
    effects_.SubDessineMot(move, board);
    SubRetireJetonsOrdi(move, board);
    board.SubCaserWord(move);
    ScoreOrdi = BoundedScore(ScoreOrdi + move.CountP);
    ShowScores();
    SubHistorique("Ordinateur", move);
}

// The board's message box: opening it gives the pointer back, clears the status line and rings;
// the window's input stays as the turn left it.
void Game::ShowBoardMessage(const std::string& text) {
    LoadBoardBox();
    effects_.Refresh();
    effects_.BoardMessage(text);
}

void Game::LoadBoardBox() {
    display.BusyPointer = false;
    ResetStatusLine();
    display.LblIndic.Caption.clear();
    PlaySon(kSoundMessage);
}

void Game::SubJoueurJoue() {
    OpenTurn();
    if (state_.Timed()) SubDemarreChrono();
    QuiJoue = 1;
    for (TileView& tile : display.PicGamer)
        tile.Enabled = true;
    display.CmdSauterTr.Enabled = true;
    display.CmdChange.Enabled = Pioche.size() >= kExchangeBag;
}

void Game::SubRetireJetonsOrdi(const ClsWord& move, const ClsPlateau& board) {
    const Coordinates at = ReadPlace(move.Place);
    if (!at.Valid()) return;
    int col = at.column, row = at.row;
    for (const char c : move.Express) {
        if (col >= ClsPlateau::kSize || row >= ClsPlateau::kSize) break;
        if (!board.Cell(col, row)) {
            const char tile = c >= 'a' ? AsciiUpper(c) : '?';
            if (const std::size_t p = JetonsOrdi.find(tile); p != std::string::npos)
                JetonsOrdi.erase(p, 1);
        }
        (at.across ? col : row) += 1;
    }
}

void Game::SubOrdiChange() {
    const int vowels = CountVowels(JetonsOrdi, false);
    const int consonants = CountConsonants(JetonsOrdi, false);
    const bool giveConsonants = consonants > vowels;
    const int k = (giveConsonants ? consonants - vowels : vowels - consonants) / 2 + 1;
    std::string returned;
    for (int n = 0; n < k; ++n) {
        // A uniform choice among the tiles of the kind to give back: the same odds as drawing
        // rack places until one fits, without the risk of drawing for ever.
        std::vector<std::size_t> eligible;
        for (std::size_t p = 0; p < JetonsOrdi.size(); ++p) {
            const std::string_view letter(&JetonsOrdi[p], 1);
            if ((giveConsonants ? CountConsonants(letter, false) : CountVowels(letter, false)) == 1)
                eligible.push_back(p);
        }
        if (eligible.empty()) break;
        const std::size_t p =
            eligible[static_cast<std::size_t>(RndInt(static_cast<int>(eligible.size())))];
        returned += JetonsOrdi[p];
        JetonsOrdi.erase(p, 1);
    }
    for (const char c : returned)
        ReturnToBag(Pioche, c);
    for (std::size_t n = 0; n < returned.size() && !Pioche.empty(); ++n)
        JetonsOrdi += TakeTile(Pioche, RandomBagPosition(static_cast<int>(Pioche.size())));
    OrdiAChange = true;
    SubHistorique("OrdiChange", ClsWord{});
    const std::size_t count = returned.size();
    ShowBoardMessage(count == 1 ? std::string("L'ordinateur change une lettre.")
                                : "L'ordinateur change " + std::to_string(count) + " lettres.");
    display.LblIndic.Caption = state_.SautLigne + state_.NomJoueur + ", c'est à vous de jouer.";
}
