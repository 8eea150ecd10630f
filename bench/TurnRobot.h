#pragma once

#include "BoxAnswers.h"
#include "PlatoRobot.h"
#include "PlayTable.h"
#include "Trace.h"
#include "common/Clock.h"
#include "common/ProgramState.h"
#include "common/VirtualTime.h"
#include "game/LiveCheck.h"

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

enum class RobotKind { Best, Random, Mixed };

// The player's side of a self-played game. At each turn it thinks a while, then lays the best
// word for its rack or a random legal one, passes, exchanges tiles or stops the game, through
// the window's controls as a person would, having decided what it will answer the boxes that
// follow. `Mixed` does a bit of everything, fumbles tiles on the way, and sometimes says No.
// In a timed game some turns run out: it thinks, or stops between two tiles, past the time.
class TurnRobot {
public:
    TurnRobot(RobotKind kind, PlayTable& table, VirtualTime& clock, BoxAnswers& boxes,
              std::int64_t searchMs)
        : kind_(kind), table_(table), clock_(clock), boxes_(boxes), searchMs_(searchMs) {}

    void Seed(std::uint64_t seed) { random_.seed(seed); }

    // Whether the player can act: the window takes input and a tile or "Passer" does.
    bool CanAct() const {
        const BoardDisplay& d = table_.Partie().Display();
        if (!d.Enabled || !d.CmdArret.Visible) return false;
        if (d.CmdSauterTr.Visible && d.CmdSauterTr.Enabled) return true;
        return std::any_of(d.PicGamer.begin(), d.PicGamer.end(), [](const TileView& tile) {
            return tile.Visible && tile.Enabled && !tile.Tag.empty();
        });
    }

    // Plays one turn of the player.
    void Play() {
        boxes_.jokers.clear();
        const std::int64_t think = ThinkMs();
        Trace("robot thinks " + std::to_string(think) + " ms");
        if (!Wait(think)) return;
        const BoardDisplay& d = table_.Partie().Display();
        if (d.CmdRanger.Enabled) table_.Press(PlayButton::Ranger); // left over from a turn
        if (kind_ == RobotKind::Best) return LayOrGiveUp(BestMove(), false);
        if (kind_ == RobotKind::Random) return LayOrGiveUp(RandomMove(), false);
        // About half the turns the best word, a quarter a random one, then passes, exchanges,
        // a rare stop, and clumsy lays.
        const double r = Uniform();
        if (r < 0.47) return LayOrGiveUp(BestMove(), false);
        if (r < 0.72) return LayOrGiveUp(RandomMove(), false);
        if (r < 0.80) return Pass();
        if (r < 0.92) return Exchange(SomeTiles());
        if (r < 0.925) return Stop();
        LayOrGiveUp(Chance(0.5) ? BestMove() : RandomMove(), true);
    }

    // How long a box stays open before the robot answers it: mostly a moment, sometimes long.
    std::int64_t HoldMs() { return Chance(0.1) ? Between(5'000, 150'000) : Between(0, 1'500); }

    // Options of a game, drawn from its seed apart from the robot's own choices.
    void ChooseOptions(std::uint64_t seed, bool timed) {
        std::mt19937_64 random(~seed);
        ProgramState& s = State();
        s.Difficulte = static_cast<std::int16_t>(1 + random() % 5);
        s.PremierTour = static_cast<std::int32_t>(random() % 3);
        s.AffichMessage = random() % 2 ? "Oui" : "Non";
        s.Equilibrage = random() % 2;
        s.SetTimed(timed);
        s.Chronometrage = static_cast<std::int16_t>(30 * (1 + random() % 4));
    }

private:
    double Uniform() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    bool Chance(double p) { return Uniform() < p; }
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
    }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    bool Timed() const { return State().Timed(); }

    // What is left of the move's think time.
    std::int64_t RemainingMs() const {
        return State().Chronometrage * 1000LL -
               (TickCount() - table_.Partie().Fields().ChronoDepart);
    }

    // A turn's thinking, and a pause between two tiles: in a timed game, now and then past
    // the time left.
    std::int64_t ThinkMs() {
        if (Timed() && Chance(0.08)) return RemainingMs() + Between(0, 3'000);
        return Between(200, 4'000);
    }
    std::int64_t PauseMs() {
        if (Timed() && Chance(0.02)) return RemainingMs() + Between(0, 3'000);
        return Between(0, 600);
    }

    // Lets time pass; false when the player's input closed meanwhile (the time ran out).
    bool Wait(std::int64_t ms) {
        clock_.Advance(ms, [this] { return !CanAct(); });
        return CanAct();
    }

    // The robot's own thinking takes no time of the game's clock.
    template <class Search> auto Quietly(Search search) {
        clock_.SearchesTakeTime(0);
        auto result = search();
        clock_.SearchesTakeTime(searchMs_);
        return result;
    }

    // The best move as the hint shows it: the hint pressed, its box closed, its move read.
    std::optional<ClsWord> BestMove() {
        table_.shownHint.reset();
        Trace("robot asks for the best move");
        table_.Press(PlayButton::Solution);
        if (!table_.shownHint) return std::nullopt;
        const ShownHint& hint = *table_.shownHint;
        return Quietly([&] {
            return PlatoRobot::FromHint(table_.Partie(), State().Dictionnaire, hint.word,
                                        hint.position, hint.points, State().PartieOuverte != 0);
        });
    }

    std::optional<ClsWord> RandomMove() {
        return Quietly([this]() -> std::optional<ClsWord> {
            const Game& game = table_.Partie();
            if (!game.Fields().PlateauJeu) return std::nullopt;
            ClsPlateau copy(State().Dictionnaire, State().ValeurLettre);
            copy.SetSquares(game.Fields().PlateauJeu->Squares());
            std::string rack = PlatoRobot::Rack(game);
            const std::int32_t count = copy.TrouveSolution(rack);
            if (count <= 0) return std::nullopt;
            return copy.Solution(1 + Below(count));
        });
    }

    // The rack's tiles standing on the rack.
    std::vector<int> RackTiles() const {
        const Game& game = table_.Partie();
        std::vector<int> tiles;
        for (int i = 0; i < Game::kRackSize; ++i) {
            const TileView& tile = game.Display().PicGamer[i];
            if (!tile.Tag.empty() && !game.Geometry().OnBoardSide(tile.Left)) tiles.push_back(i);
        }
        return tiles;
    }

    std::vector<int> SomeTiles() {
        std::vector<int> tiles = RackTiles();
        std::shuffle(tiles.begin(), tiles.end(), random_);
        tiles.resize(tiles.empty() ? 0 : 1 + Below(static_cast<int>(tiles.size())));
        return tiles;
    }

    // Lays `move` and validates it; without a move, or when it could not be laid, exchanges
    // the whole rack when it can, else passes. `fumble`: handles tiles clumsily first.
    void LayOrGiveUp(const std::optional<ClsWord>& move, bool fumble) {
        Trace("robot lays " + (move ? move->Place + " " + move->Express : "nothing") +
              (fumble ? " clumsily" : ""));
        if (move && fumble) Fumble(*move);
        if (move && Lay(*move, fumble)) return;
        if (!CanAct()) return;
        if (table_.Partie().Display().CmdRanger.Enabled) table_.Press(PlayButton::Ranger);
        if (table_.Partie().Display().CmdChange.Enabled)
            Exchange(RackTiles());
        else
            Pass();
    }

    // Drags the tiles of `move` onto their squares and validates. `jokerRefused`: the first
    // joker prompt gets no letter, and the joker is dragged again.
    bool Lay(const ClsWord& move, bool jokerRefused) {
        const Game& game = table_.Partie();
        const TileGeometry& geometry = game.Geometry();
        std::array<bool, Game::kRackSize> used{};
        for (const LaidTile& laid : TilesOfMove(move, game.Fields().PlateauJeu->Squares())) {
            const std::string tag = laid.letter >= 'a' ? std::string(1, laid.letter) : "?";
            int tile = -1;
            for (int i : RackTiles())
                if (tile < 0 && !used[i] && game.Display().PicGamer[i].Tag == tag) tile = i;
            if (tile < 0 || !Wait(PauseMs())) return false;
            used[tile] = true;
            if (tag == "?" && jokerRefused) {
                jokerRefused = false;
                boxes_.jokers.push_back("Nul");
                table_.Drag(tile, geometry.SquareLeft(laid.column), geometry.SquareTop(laid.row));
            }
            if (tag == "?") boxes_.jokers.push_back(std::string(1, laid.letter));
            table_.Drag(tile, geometry.SquareLeft(laid.column), geometry.SquareTop(laid.row));
        }
        if (!Wait(PauseMs()) || !game.Display().CmdValider.Enabled) return false;
        table_.Press(PlayButton::Valider);
        return true;
    }

    // Moves that lead nowhere: a tile to another rack place, off the board and the rack, onto
    // a board letter; the move's first tile laid then sent back with "Ranger".
    void Fumble(const ClsWord& move) {
        const Game& game = table_.Partie();
        const TileGeometry& geometry = game.Geometry();
        const std::vector<int> tiles = RackTiles();
        if (tiles.empty()) return;
        const int tile = tiles[Below(static_cast<int>(tiles.size()))];
        switch (Below(4)) {
        case 0:
            table_.Drag(tile, geometry.PlaceLeft(Below(Game::kRackSize)), geometry.PlaceTop());
            break;
        case 1:
            table_.Drag(tile, geometry.rack.left + 100, geometry.rack.top + 300);
            break;
        case 2: {
            const BoardSquares board = game.Fields().PlateauJeu->Squares();
            for (int row = 0; row < ClsPlateau::kSize; ++row)
                for (int col = 0; col < ClsPlateau::kSize; ++col)
                    if (board.Cell(col, row)) {
                        table_.Drag(tile, geometry.SquareLeft(col), geometry.SquareTop(row));
                        return;
                    }
            break;
        }
        default: {
            const std::vector<LaidTile> laid =
                TilesOfMove(move, game.Fields().PlateauJeu->Squares());
            if (laid.empty() || laid[0].letter < 'a') break;
            for (int i : tiles)
                if (game.Display().PicGamer[i].Tag == std::string(1, laid[0].letter)) {
                    table_.Drag(i, geometry.SquareLeft(laid[0].column),
                                geometry.SquareTop(laid[0].row));
                    table_.Press(PlayButton::Ranger);
                    break;
                }
        }
        }
    }

    void Pass() {
        boxes_.yes = kind_ != RobotKind::Mixed || Chance(0.75);
        Trace(std::string("robot passes, answering ") + (boxes_.yes ? "Yes" : "No"));
        table_.Press(PlayButton::Passer);
        boxes_.yes = true;
    }

    void Exchange(std::vector<int> tiles) {
        if (!table_.Partie().Display().CmdChange.Enabled) return Pass();
        if (kind_ == RobotKind::Mixed) {
            boxes_.yes = Chance(0.9);
            if (Chance(0.1)) tiles.clear();
        }
        boxes_.exchange = tiles;
        Trace("robot exchanges " + std::to_string(tiles.size()) + " tiles, answering " +
              (boxes_.yes ? "Yes" : "No"));
        table_.Press(PlayButton::Changer);
        boxes_.yes = true;
        boxes_.exchange.clear();
    }

    void Stop() {
        boxes_.yes = Chance(0.7);
        Trace(std::string("robot stops, answering ") + (boxes_.yes ? "Yes" : "No"));
        table_.Press(PlayButton::Arreter);
        boxes_.yes = true;
    }

    RobotKind kind_;
    PlayTable& table_;
    VirtualTime& clock_;
    BoxAnswers& boxes_;
    std::int64_t searchMs_;
    std::mt19937_64 random_;
};
