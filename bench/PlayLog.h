#pragma once

#include "PlayTable.h"
#include "Violations.h"
#include "common/ProgramState.h"
#include "engine/ClsPlateau.h"
#include "engine/Place.h"
#include "lexicon/Letters.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Tells what happens in a game on stdout, one event a line: its start, each word laid, each
// time points are added to a side's score during play, and its end. Nothing of the game is
// watched from inside: each look compares the board, the scores and the history with what they
// were at the last look. Words are told one at a time because the table looks each time the
// game draws the board picture again (between the player's word and the computer's); the
// history says whose word each is, the board its squares.
class PlayLog {
public:
    PlayLog(PlayTable& table, Violations& violations) : table_(table), violations_(violations) {}

    // Game `index` is about to start: nothing of it has been seen.
    void Begin(int index, int type, std::uint64_t seed) {
        std::printf("game %d type %d seed %llu\n", index, type,
                    static_cast<unsigned long long>(seed));
        game_ = table_.Partie().Fields().NumeroPartie;
        board_ = {};
        seenLines_ = 0;
        player_ = computer_ = 0;
        sheetSeen_ = false;
        table_.ForgetSheet();
    }

    // Tells the words laid and the points gained since the last look.
    void Look() {
        const Game& game = table_.Partie();
        // Until the new game has started, the board is the last one's.
        if (game.Fields().NumeroPartie == game_ || !game.Fields().PlateauJeu) return;
        const BoardSquares now = game.Fields().PlateauJeu->Squares();
        const std::vector<Word> words = NewWords(game.Display().TxtHisto);
        std::vector<std::pair<int, int>> added;
        for (int row = 0; row < ClsPlateau::kSize; ++row)
            for (int col = 0; col < ClsPlateau::kSize; ++col) {
                const char before = board_.Cell(col, row), after = now.Cell(col, row);
                if (before == after) continue;
                if (before)
                    violations_.Add("square " + WritePlace(col, row, true) + " changed from " +
                                    before + " to " + (after ? after : '-'));
                else
                    added.emplace_back(col, row);
            }
        if (!added.empty() && words.empty())
            violations_.Add("tiles laid with no word in the history");
        else if (added.empty() && !words.empty())
            violations_.Add("the history names " + words[0].text + ", which was not laid");
        else if (!added.empty())
            Lay(words[0], added, now);
        if (words.size() > 1) violations_.Add("several words laid between two looks");
        board_ = now;
        Gains(game);
    }

    // Tells how game `index` ended.
    void End(int index) {
        const Game& game = table_.Partie();
        std::string board;
        if (game.Fields().PlateauJeu) {
            const BoardSquares squares = game.Fields().PlateauJeu->Squares();
            for (int row = 0; row < ClsPlateau::kSize; ++row)
                for (int col = 0; col < ClsPlateau::kSize; ++col)
                    board += squares.Cell(col, row) ? squares.Cell(col, row) : '-';
        }
        std::string rack;
        for (const RackPlace& place : game.Fields().JetonsPoses)
            rack += place.Tile >= 0 ? game.Display().PicGamer[place.Tile].Tag : "-";
        std::string record = "-";
        if (const std::optional<PlayTable::Record> sheet = table_.Sheet()) {
            record.clear();
            for (const std::string& field : *sheet)
                record += (record.empty() ? "" : "|") + field;
        }
        std::printf("end %d board %s rack %s computer %s bag %s record %s\n", index,
                    OrDash(board).c_str(), rack.c_str(), OrDash(game.Fields().JetonsOrdi).c_str(),
                    OrDash(game.Fields().Pioche).c_str(), record.c_str());
    }

    int Lays() const { return lays_; }

private:
    // A word line of the history: who laid it, the word in upper case and its points.
    struct Word {
        char side;
        std::string text;
        std::string points;
    };

    static std::string OrDash(const std::string& text) { return text.empty() ? "-" : text; }

    // The word lines written since the last look; events (passes, exchanges) are left out.
    std::vector<Word> NewWords(const std::string& history) {
        std::vector<std::string> lines;
        std::istringstream in(history);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.substr(0, line.find('\r')));
        if (lines.size() < seenLines_) seenLines_ = 0; // a stop cleared the history
        std::vector<Word> words;
        for (std::size_t i = seenLines_; i < lines.size(); ++i) {
            std::istringstream fields(lines[i]);
            std::string turn, who, text, points, more;
            fields >> turn >> who >> text >> points;
            if (fields >> more || points.empty()) continue;
            if (who == State().NomJoueur || who == "Ordinateur")
                words.push_back({who == "Ordinateur" ? 'O' : 'J', text, points});
        }
        seenLines_ = lines.size();
        return words;
    }

    // Tells the word that the new tiles `added` make on `board`: in their line, through the
    // board letters that touch them; a single tile is read the way the history's word goes.
    void Lay(const Word& word, const std::vector<std::pair<int, int>>& added,
             const BoardSquares& board) {
        std::string found, place;
        for (const bool across : {true, false}) {
            bool inLine = true;
            for (const auto& [col, row] : added)
                inLine = inLine && (across ? row == added[0].second : col == added[0].first);
            if (!inLine) continue;
            const auto step = [across](int& col, int& row, int by) { (across ? col : row) += by; };
            const auto occupied = [&board](int col, int row) {
                return col >= 0 && row >= 0 && col < ClsPlateau::kSize && row < ClsPlateau::kSize &&
                       board.Cell(col, row);
            };
            int col = added[0].first, row = added[0].second;
            while (occupied(col, row))
                step(col, row, -1);
            step(col, row, 1);
            const std::string at = WritePlace(col, row, across);
            std::string letters;
            int covered = 0;
            for (; occupied(col, row); step(col, row, 1)) {
                letters += board.Cell(col, row);
                covered += static_cast<int>(
                    std::count(added.begin(), added.end(), std::pair<int, int>{col, row}));
            }
            if (covered != static_cast<int>(added.size()) || letters.size() < 2) continue;
            const std::string upper = UpperCased(letters);
            if (found.empty() || upper == word.text) {
                found = letters;
                place = at;
            }
            if (upper == word.text) break;
        }
        if (found.empty()) {
            violations_.Add("the new tiles make no word on the board");
            return;
        }
        const std::string upper = UpperCased(found);
        if (upper != word.text)
            violations_.Add("the history names " + word.text + ", the board shows " + upper);
        std::printf("lay %c %s %s %s\n", word.side, place.c_str(), found.c_str(),
                    word.points.c_str());
        ++lays_;
    }

    // Tells the points added to each side. Once a game has ended, its score sheet tells the
    // scores before the end's adjustments where it shows them (a duplicate sheet shows only the
    // finals, which then differ from them by deductions alone); a stop takes the scores back to
    // 0 and adds nothing.
    void Gains(const Game& game) {
        int player = game.Fields().ScoreJoueur, computer = game.Fields().ScoreOrdi;
        if (GameStopped(game)) {
            player_ = player;
            computer_ = computer;
            return;
        }
        const std::optional<PlayTable::Record> sheet = table_.Sheet();
        const bool ending = GameEnded(game) && sheet && !sheetSeen_;
        if (ending) {
            sheetSeen_ = true;
            player = Number((*sheet)[1]).value_or(player);
            computer = Number((*sheet)[5]).value_or(computer);
        }
        Gain('J', player - player_, ending);
        Gain('O', computer - computer_, ending);
        player_ = game.Fields().ScoreJoueur;
        computer_ = game.Fields().ScoreOrdi;
    }

    void Gain(char side, int points, bool ending) {
        if (points > 0) std::printf("gain %c %d\n", side, points);
        if (points < 0 && !ending)
            violations_.Add(std::string(side == 'J' ? "the player's" : "the computer's") +
                            " score went down by " + std::to_string(-points) + " during play");
    }

    static std::optional<int> Number(const std::string& field) {
        if (field.empty() || field.find_first_not_of("-0123456789") != std::string::npos ||
            field == "-")
            return std::nullopt;
        return std::stoi(field);
    }

    PlayTable& table_;
    Violations& violations_;
    int game_ = 0;
    BoardSquares board_;
    std::size_t seenLines_ = 0;
    int player_ = 0;
    int computer_ = 0;
    bool sheetSeen_ = false;
    int lays_ = 0;
};
