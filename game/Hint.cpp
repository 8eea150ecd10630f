// The best-move hint: the best move for the player's rack, shown in the board's box with its
// definition and marked on the board by a cross-hair and a blinking marker.
#include "game/Hint.h"

#include "common/Cp1252.h"
#include "common/ProgramState.h"
#include "common/Scheduler.h"
#include "common/TextLines.h"
#include "engine/ClsPlateau.h"
#include "engine/Place.h"
#include "game/Game.h"
#include "game/GameEffects.h"
#include "game/MoveChoice.h"
#include "game/RecordDefinition.h"
#include "lexicon/Letters.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int kBlinkMs = 400;
// The marker blinks this many times, ending shown.
constexpr int kBlinks = 4;
constexpr char kSection = '\xA7'; // "§" in Windows-1252

} // namespace

std::optional<HintSquare> HintSquareOf(std::string_view place) {
    const Coordinates at = ReadPlace(place);
    if (!at.Valid()) return std::nullopt;
    return HintSquare{std::string(1, static_cast<char>('A' + at.row)),
                      std::to_string(at.column + 1)};
}

std::string PositionText(const HintSquare& square) {
    return square.row + "-" + square.column;
}

std::string HintSummary(const HintView& view, const std::string& lineBreak) {
    return "Solution: " + view.word + lineBreak + "Position: " + view.position + view.direction +
           lineBreak + "Nombre de points: " + std::to_string(view.points);
}

std::optional<std::string> ShortWordDefinition(const TextLines& lines, std::string_view word) {
    const std::string key = UpperCased(word);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t section = line.find(kSection);
        if (section == std::string_view::npos || UpperCased(line.substr(0, section)) != key)
            continue;
        std::string_view text = line.substr(section + 1);
        if (const std::size_t dollar = text.find('$'); dollar != std::string_view::npos)
            text.remove_prefix(dollar + 1);
        return Cp1252ToUtf8(text);
    }
    return std::nullopt;
}

CrossHair CrossHairAt(int boardWidth, int row, int column) {
    const double s = (boardWidth - 1) / 15.0;
    const double offset = (boardWidth - 1) / 32.0 + 2;
    CrossHair h;
    h.x = static_cast<int>(std::lround(column * s + offset));
    h.y = static_cast<int>(std::lround(row * s + offset));
    h.top = static_cast<int>(std::lround(row * s));
    h.left = static_cast<int>(std::lround(column * s));
    h.markerLeft = static_cast<int>(std::lround(h.x - s / 2));
    h.markerTop = static_cast<int>(std::lround(h.y - s / 2));
    h.square = static_cast<int>(std::lround(s));
    return h;
}

void Game::CmdSolution_Click() {
    ProgramState& s = state_;
    const std::string& br = s.SautLigne;
    const std::shared_ptr<ClsPlateau> board = PlateauJeu;
    if (!board || ActionRunning() || timedOut_ || !display.CmdSolution.Enabled) return;
    // One search at a time: the computer's own, on either board, goes first.
    if (board->SubCherche() || (PlateauDupli && PlateauDupli->SubCherche())) return;
    // A duplicate turn whose word is given only waits for its end.
    if (s.TypePartie == GameType::Duplicate && (concludedTurn_ == turn_ || CoupJoueur != ClsWord{}))
        return;
    action_ = true;
    const bool enabled = display.Enabled;
    display.Enabled = false;
    display.LblDef.Caption.clear();
    BusyStatusLine();
    display.LblIndic.Caption = br + "Recherche d'une solution...";
    display.BusyPointer = true;
    effects_.Refresh();

    std::string rack = HintRack();
    NbSolutionsAide = board->TrouveSolution(rack, s.PartieOuverte == 1);
    if (board != PlateauJeu || Stopped()) {
        action_ = false;
        return;
    }
    // At strength 5 a search whose moves all score 0 chooses none: no move either.
    std::optional<ClsWord> move;
    if (NbSolutionsAide > 0) move = ChooseMove(*board, 5, s);
    LoadBoardBox();
    display.Enabled = enabled;

    std::string summary;
    if (move) {
        HintView view;
        view.word = UpperCased(move->Express);
        const bool vertical = !ReadPlace(move->Place).across;
        view.direction = vertical ? " Vertical" : " Horizontal";
        display.HintMark.Vertical = vertical;
        view.points = move->CountP;
        if (const std::optional<HintSquare> square = HintSquareOf(move->Place)) {
            view.position = PositionText(*square);
            SubPositionSolution(square->column, square->row);
        }
        if (view.word.size() <= 3) {
            if (const std::optional<std::string> text =
                    ShortWordDefinition(s.LignesM23, view.word)) {
                view.definition = "Définition: " + *text;
                display.LblDef.Caption = view.word + ": " + *text;
            }
        } else {
            s.MotDef = view.word;
            s.NatureDef.clear();
            s.TexteDef.clear();
            ShowRecordDefinition(state_, *this);
            if (!s.NatureDef.empty() || !s.TexteDef.empty())
                view.definition = "Définition: " + s.NatureDef + s.TexteDef;
            display.LblDef.Caption = s.TexteDef;
        }
        summary = HintSummary(view, br);
        effects_.Refresh();
        effects_.ShowHint(view);
    } else if (++CompteSansSolution < 2) {
        display.LblIndic.Caption = br + "Pas de solution possible.";
        effects_.Refresh();
        effects_.BoardMessage("Pas de solution possible.");
    } else {
        EndByHint();
    }
    // The box let time run: the game may have ended or been stopped meanwhile.
    if (board != PlateauJeu) {
        action_ = false;
        return;
    }
    display.LblIndic.Bold = false;
    display.LblIndic.Caption = summary;
    if (move && !Stopped()) {
        CompteClignotement = 0;
        timCligno_->Start(kBlinkMs);
    }
    action_ = false;
}

void Game::SubPositionSolution(const std::string& column, const std::string& row) {
    int c = 0;
    const auto [end, error] = std::from_chars(column.data(), column.data() + column.size(), c);
    if (error != std::errc{} || end != column.data() + column.size() || c < 1 ||
        c > ClsPlateau::kSize || row.size() != 1 || row[0] < 'A' ||
        row[0] >= 'A' + ClsPlateau::kSize)
        return;
    HintMarkView& mark = display.HintMark;
    mark.Row = row[0] - 'A';
    mark.Column = c - 1;
    mark.LinVy = c != 1;
    mark.LinVx = row != "A";
    // Before the first move the word crosses the centre: its square tells its direction.
    if (CoupEnCours == 0) {
        if (c == 8) mark.Vertical = true;
        if (row == "H") mark.Vertical = false;
    }
    mark.ImgXY = true;
}

void Game::TimCligno_Timer() {
    HintMarkView& mark = display.HintMark;
    if (state_.PartieTerminee) {
        CompteClignotement = 0;
        mark.ImgXY = false;
        timCligno_->Stop();
        return;
    }
    ++CompteClignotement;
    mark.ImgXY = !mark.ImgXY;
    if (CompteClignotement >= kBlinks) {
        CompteClignotement = 0;
        mark.ImgXY = true;
        timCligno_->Stop();
    }
}

std::string Game::HintRack() const {
    std::string rack;
    for (const PlayerTile& tile : JetonsJoueur) {
        if (tile.Tag.empty()) continue;
        // A joker, blank or given a letter on the board, is searched as a joker.
        rack += tile.Tag[0] < 'a' ? std::string("?") : tile.Tag;
    }
    return rack;
}

void Game::HideHintMark() {
    HintMarkView& mark = display.HintMark;
    mark.LinVx = mark.LinVy = mark.ImgXY = false;
    if (timCligno_) timCligno_->Stop();
}

// Each side loses the letters left on its rack, as in a blocked game; a training game ends as
// when the player passes.
void Game::EndByHint() {
    CmdRanger_Click();
    if (state_.TypePartie == GameType::Entrainement)
        EndTraining();
    else
        SubFinBlocage();
}
