// The player's tiles under the mouse: grabbed on the rack or the board, dragged, and dropped on
// a board square or a rack place; a proposal on the board is checked after every drop.
#include "common/ProgramState.h"
#include "common/Sounds.h"
#include "engine/ClsPlateau.h"
#include "game/Game.h"
#include "game/GameEffects.h"
#include "game/LiveCheck.h"
#include "lexicon/Letters.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace {

bool IsJoker(const std::string& tag) {
    return !tag.empty() && tag[0] < 'a';
}

bool IsRackIndex(int index) {
    return index >= 0 && index < Game::kRackSize;
}

} // namespace

void Game::PicGamer_MouseDown(int index) {
    // The window has one mouse handler per tile.
    assert(IsRackIndex(index));
    if (!IsRackIndex(index)) return;
    // A tile still held lost its release (a box took it): it goes back before the next grab.
    CancelDrag();
    const TileView& tile = display.PicGamer[index];
    if (!tile.Enabled || JetonsJoueur[index].Tag.empty() || ActionRunning() || timedOut_) return;
    PositionSouris = {index, PlaceOf(index), tile.Left, tile.Top};
    display.HeldTile = index;
}

void Game::PicGamer_MouseMove(int index, int left, int top) {
    if (PositionSouris.tile < 0 || PositionSouris.tile != index) return;
    PositionSouris.left = left;
    PositionSouris.top = top;
    TileView& tile = display.PicGamer[index];
    std::tie(tile.Left, tile.Top) = geometry_.Clamped(left, top);
}

// Where the tile is let go becomes a board square or a rack place, once: from then on the
// drop works on the record. A tile that goes nowhere shows where it was grabbed again. The
// drop reads where the mouse took the tile, not where its picture stopped at the window's
// edge: a tile let go outside the window is over nothing.
void Game::PicGamer_MouseUp(int index) {
    if (PositionSouris.tile < 0 || PositionSouris.tile != index) return;
    PlaySon(kSoundTileDropped);
    HideHintMark();
    if (display.LblIndic.Caption.rfind("Solution", 0) != 0) {
        display.LblIndic.Caption.clear();
        display.LblDef.Caption.clear();
    }
    const int left = PositionSouris.left, top = PositionSouris.top;
    const Square square{geometry_.DropColumn(left), geometry_.DropRow(top)};
    if (geometry_.OverBoard(left, top) && PlateauJeu &&
        PlateauJeu->SubCase(square.column, square.row).empty())
        DropOnBoard(index, square);
    else if (geometry_.OverRack(left, top))
        DropOnRack(index, geometry_.DropPlace(left));
    ShowTile(index);
    PositionSouris = {};
    display.HeldTile = -1;
}

void Game::DropOnBoard(int index, Square square) {
    PlayerTile& tile = JetonsJoueur[index];
    const Grab grab = PositionSouris;
    for (int i = 0; i < kRackSize; ++i)
        if (i != index && JetonsJoueur[i].OnBoard() && JetonsJoueur[i].Laid == square)
            return; // a tile of this turn holds the square already
    std::string tag = tile.Tag;
    if (IsJoker(tag)) {
        // The tile shows on its square while its letter is asked.
        TileView& view = display.PicGamer[index];
        view.Left = geometry_.SquareLeft(square.column);
        view.Top = geometry_.SquareTop(square.row);
        state_.LettreJoker.clear();
        // The prompt is modal: a time-out falling while it is open waits for its answer, instead
        // of opening its own box over it and closing the turn under the drop.
        std::string answer;
        {
            const OpenBox box(*this);
            answer = effects_.AskJokerLetter();
        }
        // The turn ended while the prompt was open: the tile is back where it was grabbed.
        if (PositionSouris.tile != index) return;
        state_.LettreJoker = answer;
        // Only a letter makes a joker on the board; without one it goes back where it was.
        if (answer.size() != 1 || answer[0] < 'A' || answer[0] > 'Z') return;
        tag = answer;
    }
    tile = {tag, square};
    if (grab.place >= 0) JetonsPoses[grab.place] = {};
    TileView& view = display.PicGamer[index];
    view.FaceLetter = AsciiUpper(tag[0]);
    view.JokerFace = IsJoker(tag);
    view.Colour = view.JokerFace ? TileColour::Rouge : TileColour::Bleu;
    display.CmdRanger.Enabled = true;
    display.CmdEnregPart.Visible = false;
    ShowProposal();
}

void Game::DropOnRack(int index, int place) {
    const Grab grab = PositionSouris;
    const RackPlace there = JetonsPoses[place];
    // The tile standing there moves out: to the dropped tile's place, or to the first free one
    // when the dropped tile came from the board (which left a place free).
    const bool moves = !there.Letter.empty() && there.Tile != index;
    const int other = !moves ? place : grab.place >= 0 ? grab.place : FreePlace();
    assert(other >= 0 && (!moves || IsRackIndex(there.Tile)));
    if (other < 0 || (moves && !IsRackIndex(there.Tile))) return;
    if (grab.place >= 0) JetonsPoses[grab.place] = {};
    BackToRack(index, place);
    if (moves) BackToRack(there.Tile, other);
    const bool laid = std::any_of(JetonsJoueur.begin(), JetonsJoueur.end(),
                                  [](const PlayerTile& tile) { return tile.OnBoard(); });
    if (!laid) {
        display.CmdRanger.Enabled = false;
        if (CoupEnCours > 0) display.CmdEnregPart.Visible = true;
    }
    ShowProposal();
}

// Puts tile `index` at rack place `place`: a joker forgets its letter.
void Game::BackToRack(int index, int place) {
    assert(IsRackIndex(index) && IsRackIndex(place));
    if (!IsRackIndex(index) || !IsRackIndex(place)) return;
    PlayerTile& tile = JetonsJoueur[index];
    if (IsJoker(tile.Tag)) tile.Tag = "?";
    tile.Laid.reset();
    JetonsPoses[place] = {tile.Tag, static_cast<std::int16_t>(index)};
    TileView& view = display.PicGamer[index];
    view.FaceLetter = tile.Tag == "?" ? '?' : AsciiUpper(tile.Tag[0]);
    view.JokerFace = false;
    view.Colour = TileColour::Noir;
    ShowTile(index);
}

int Game::PlaceOf(int tile) const {
    for (int p = 0; p < kRackSize; ++p)
        if (JetonsPoses[p].Tile == tile) return p;
    return -1;
}

void Game::RemoveTile(int tile) {
    JetonsJoueur[tile] = {};
    if (const int place = PlaceOf(tile); place >= 0) JetonsPoses[place] = {};
    ShowTile(tile);
}

void Game::ShowTile(int index) {
    assert(IsRackIndex(index));
    if (!IsRackIndex(index)) return;
    const PlayerTile& tile = JetonsJoueur[index];
    TileView& view = display.PicGamer[index];
    view.Tag = tile.Tag;
    if (tile.Tag.empty()) return; // no tile: its picture is hidden wherever it stands
    if (tile.Laid) {
        view.Left = geometry_.SquareLeft(tile.Laid->column);
        view.Top = geometry_.SquareTop(tile.Laid->row);
    } else if (const int place = PlaceOf(index); place >= 0) {
        view.Left = geometry_.PlaceLeft(place);
        view.Top = geometry_.PlaceTop();
    }
}

void Game::CancelDrag() {
    const Grab grab = std::exchange(PositionSouris, Grab{});
    display.HeldTile = -1;
    if (grab.tile < 0) return;
    ShowTile(grab.tile);
}

void Game::CmdRanger_Click() {
    SendLaidTilesBack();
    display.CmdValider.Enabled = false;
    display.PicBut22 = false;
    display.CmdRanger.Enabled = false;
    if (CoupEnCours > 0) display.CmdEnregPart.Visible = true;
    display.LblPts.Caption.clear();
    display.LblPtsBis.Caption.clear();
}

void Game::SendLaidTilesBack() {
    for (int i = 0; i < kRackSize; ++i) {
        if (!JetonsJoueur[i].OnBoard()) continue;
        const int place = FreePlace();
        if (place >= 0) BackToRack(i, place);
    }
}

void Game::ShowProposal() {
    const ClsWord move = SubVerifPose();
    display.LblPts.Caption = std::to_string(move.CountP);
    display.LblPtsBis.Caption = "pts";
}

ClsWord Game::SubVerifPose() {
    display.CmdValider.Enabled = false;
    display.PicBut22 = false;
    if (!PlateauJeu) return {};
    std::vector<LaidTile> laid;
    for (const PlayerTile& tile : JetonsJoueur)
        if (tile.OnBoard()) laid.push_back({tile.Laid->column, tile.Laid->row, tile.Tag[0]});
    ClsWord move = ::SubVerifPose(laid, PlateauJeu->Squares(), state_.Dictionnaire,
                                  state_.ValeurLettre, state_.PartieOuverte == 1);
    const bool legal = !move.Express.empty();
    display.CmdValider.Enabled = legal;
    display.PicBut22 = legal;
    return move;
}
