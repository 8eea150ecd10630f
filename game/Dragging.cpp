// The player's tiles under the mouse: grabbed on the rack or the board, dragged, and dropped on
// a board square or a rack place; a proposal on the board is checked after every drop.
#include "common/ProgramState.h"
#include "common/Sounds.h"
#include "engine/ClsPlateau.h"
#include "game/Game.h"
#include "game/GameEffects.h"
#include "game/LiveCheck.h"
#include "lexicon/Letters.h"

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
    if (!tile.Enabled || tile.Tag.empty() || action_ || timedOut_) return;
    PositionSouris = {index, tile.Left, tile.Top, -1};
    if (tile.Left > geometry_.board.left + geometry_.board.width)
        PositionSouris.place = geometry_.GrabbedPlace(tile.Left);
}

void Game::PicGamer_MouseMove(int index, int left, int top) {
    if (PositionSouris.tile < 0 || PositionSouris.tile != index) return;
    TileView& tile = display.PicGamer[index];
    std::tie(tile.Left, tile.Top) = geometry_.Clamped(left, top);
}

void Game::PicGamer_MouseUp(int index) {
    if (PositionSouris.tile < 0 || PositionSouris.tile != index) return;
    PlaySon(kSoundTileDropped);
    HideHintMark();
    if (display.LblIndic.Caption.rfind("Solution", 0) != 0) {
        display.LblIndic.Caption.clear();
        display.LblDef.Caption.clear();
    }
    const TileView& tile = display.PicGamer[index];
    if (geometry_.OverBoard(tile.Left, tile.Top) && PlateauJeu &&
        PlateauJeu->SubCase(geometry_.DropColumn(tile.Left), geometry_.DropRow(tile.Top)).empty())
        DropOnBoard(index);
    else
        DropOnRack(index);
    PositionSouris = {};
}

void Game::DropOnBoard(int index) {
    TileView& tile = display.PicGamer[index];
    const Grab grab = PositionSouris;
    tile.Left = geometry_.SquareLeft(geometry_.DropColumn(tile.Left));
    tile.Top = geometry_.SquareTop(geometry_.DropRow(tile.Top));
    for (int i = 0; i < kRackSize; ++i) {
        const TileView& other = display.PicGamer[i];
        if (i != index && !other.Tag.empty() && other.Left == tile.Left && other.Top == tile.Top) {
            // A tile of this turn holds the square already.
            tile.Left = grab.left;
            tile.Top = grab.top;
            return;
        }
    }
    if (IsJoker(tile.Tag)) {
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
        if (answer.size() != 1 || answer[0] < 'A' || answer[0] > 'Z') {
            tile.Left = grab.left;
            tile.Top = grab.top;
            return;
        }
        tile.Tag = answer;
        tile.FaceLetter = answer[0];
        tile.JokerFace = true;
        tile.Colour = TileColour::Rouge;
    } else {
        tile.FaceLetter = AsciiUpper(tile.Tag[0]);
        tile.JokerFace = false;
        tile.Colour = TileColour::Bleu;
    }
    display.CmdRanger.Enabled = true;
    display.CmdEnregPart.Visible = false;
    if (grab.place >= 0) JetonsPoses[grab.place] = {};
    ShowProposal();
}

void Game::DropOnRack(int index) {
    TileView& tile = display.PicGamer[index];
    const Grab grab = PositionSouris;
    if (!geometry_.OverRack(tile.Left, tile.Top)) {
        tile.Left = grab.left;
        tile.Top = grab.top;
        return;
    }
    const int place = geometry_.DropPlace(tile.Left);
    const RackPlace there = JetonsPoses[place];
    // The tile standing there moves out: to the dropped tile's place, or to the first free one
    // when the dropped tile came from the board (which left a place free).
    const bool moves = !there.Letter.empty() && there.Tile != index;
    const int other = !moves ? place : grab.place >= 0 ? grab.place : FreePlace();
    assert(other >= 0 && (!moves || IsRackIndex(there.Tile)));
    if (other < 0 || (moves && !IsRackIndex(there.Tile))) {
        tile.Left = grab.left;
        tile.Top = grab.top;
        return;
    }
    if (grab.place >= 0) JetonsPoses[grab.place] = {};
    BackToRack(index, place);
    if (moves) BackToRack(there.Tile, other);
    bool laid = false;
    for (const TileView& t : display.PicGamer)
        laid = laid || LaidOnBoard(t);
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
    TileView& tile = display.PicGamer[index];
    if (IsJoker(tile.Tag)) tile.Tag = "?";
    tile.FaceLetter = tile.Tag == "?" ? '?' : AsciiUpper(tile.Tag[0]);
    tile.JokerFace = false;
    tile.Colour = TileColour::Noir;
    tile.Left = geometry_.PlaceLeft(place);
    tile.Top = geometry_.PlaceTop();
    JetonsPoses[place] = {tile.Tag, static_cast<std::int16_t>(index)};
}

void Game::CancelDrag() {
    const Grab grab = std::exchange(PositionSouris, Grab{});
    if (grab.tile < 0) return;
    assert(IsRackIndex(grab.tile));
    if (!IsRackIndex(grab.tile)) return;
    TileView& tile = display.PicGamer[grab.tile];
    tile.Left = grab.left;
    tile.Top = grab.top;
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
        if (!LaidOnBoard(display.PicGamer[i])) continue;
        const int place = FreePlace();
        if (place >= 0) BackToRack(i, place);
    }
}

bool Game::LaidOnBoard(const TileView& tile) const {
    return !tile.Tag.empty() && geometry_.OnBoardSide(tile.Left);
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
    for (const TileView& tile : display.PicGamer)
        if (LaidOnBoard(tile)) {
            const auto [column, row] = geometry_.LaidSquare(tile.Left, tile.Top);
            laid.push_back({column, row, tile.Tag[0]});
        }
    ClsWord move = ::SubVerifPose(laid, PlateauJeu->Squares(), state_.Dictionnaire,
                                  state_.ValeurLettre, state_.PartieOuverte == 1);
    const bool legal = !move.Express.empty();
    display.CmdValider.Enabled = legal;
    display.PicBut22 = legal;
    return move;
}
