/*
 * Puts the game into a test position. Each field of TestPosition that is set overwrites the
 * matching game or display value, and fields left unset keep their values. The rack places are
 * applied first, then the per-tile letters, then the taken tile, and then every picture is
 * redrawn. The board is replaced before the square, the laid word and the first-word flag, so
 * those three always act on the new board.
 */
#include "engine/ClsPlateau.h"
#include "game/Game.h"

#include <cassert>

namespace {

// Copies only when the optional holds a value.
template <typename T> void Take(T& to, const std::optional<T>& from) {
    if (from) to = *from;
}

// A valid tile index runs from 0 to kRackSize - 1.
bool IsTile(int tile) {
    return tile >= 0 && tile < Game::kRackSize;
}

} // namespace

void Game::SetUpForTest(const TestPosition& p, TestKey) {
    Take(Pioche, p.bag);
    Take(JetonsOrdi, p.computerRack);
    // The whole rack bar is replaced and the tile tags are rebuilt from it. For example, place
    // {"e", 3} gives tile 3 the tag "e". A place with a letter but a bad index fails the assert in
    // debug builds and is skipped otherwise.
    if (p.rack) {
        JetonsPoses = *p.rack;
        JetonsJoueur.fill({});
        for (const RackPlace& place : JetonsPoses) {
            assert(place.Letter.empty() || IsTile(place.Tile));
            if (!place.Letter.empty() && IsTile(place.Tile))
                JetonsJoueur[place.Tile].Tag = place.Letter;
        }
    }
    // These letters are applied after the rack, so they win. The tile's place, if any, follows the
    // letter, and an empty letter frees that place.
    if (p.tileLetters)
        for (int tile = 0; tile < kRackSize; ++tile) {
            const std::string& letter = (*p.tileLetters)[tile];
            JetonsJoueur[tile].Tag = letter;
            if (const int place = PlaceOf(tile); place >= 0)
                JetonsPoses[place] = letter.empty()
                                         ? RackPlace{}
                                         : RackPlace{letter, static_cast<std::int16_t>(tile)};
        }
    if (p.takenTile && IsTile(*p.takenTile)) RemoveTile(*p.takenTile);
    // The pictures show the rack set up, as after a handler.
    if (p.rack || p.tileLetters || p.takenTile)
        for (int tile = 0; tile < kRackSize; ++tile)
            ShowTile(tile);
    Take(PlateauJeu, p.board);
    if (p.square) {
        assert(PlateauJeu);
        if (PlateauJeu) PlateauJeu->SubCase(p.square->column, p.square->row, p.square->letter);
    }
    if (p.laidWord) {
        assert(PlateauJeu);
        if (PlateauJeu) PlateauJeu->SubCaserWord(*p.laidWord);
    }
    if (p.firstWordPlayed) {
        assert(PlateauJeu);
        // The flag is passed negated: a board whose first word is played gets SubWordFirst(false),
        // as RestoreSavedGame does for a board that holds words.
        if (PlateauJeu) PlateauJeu->SubWordFirst(!*p.firstWordPlayed);
    }
    Take(ScoreJoueur, p.playerScore);
    Take(ScoreOrdi, p.computerScore);
    Take(CoupEnCours, p.historyCount);
    Take(NbPasses, p.passes);
    Take(PartieModifiee, p.modified);
    Take(CompteEquilibrage, p.balancedDraws);
    Take(CompteSansSolution, p.hintsWithoutMove);
    Take(OrdiAChange, p.computerExchanged);
    Take(QuiJoue, p.whoPlays);
    Take(PartieRestauree, p.restored);
    Take(HorlogeAffichee, p.clockShown);

    Take(display.OptPioche, p.bagOption);
    Take(display.OptJok, p.jokerOption);
    Take(display.TxtHisto, p.history);
    Take(display.LblLettresUC.Caption, p.computerRackShown);
    Take(display.LblLetReste.Caption, p.lettersLeft);
    Take(display.LblIndic.Caption, p.status);
    Take(display.LblResult.Caption, p.lookUpResult);
    Take(display.LblNumLigne.Caption, p.lookUpLine);
    Take(display.CmdEnregPart.Visible, p.saveShown);
    Take(display.CmdArret.Visible, p.stopShown);
    Take(display.CmdValider.Enabled, p.validateEnabled);
    Take(display.CmdSolution.Enabled, p.hintEnabled);
    Take(display.HintMark.Vertical, p.hintVertical);
    // Sets the clock's seconds and its caption together from one pair.
    if (p.crono) std::tie(display.CronoSeconds, display.LblCrono.Caption) = *p.crono;
    // The picture is replaced only for a valid tile index.
    if (p.rackTile && IsTile(p.rackTile->first))
        display.PicGamer[p.rackTile->first] = p.rackTile->second;
}
