#pragma once

#include "GameInvariants.h"
#include "common/DefaultOptions.h"
#include "common/ProgramState.h"
#include "common/Random.h"
#include "common/VirtualTime.h"
#include "engine/ClsPlateau.h"
#include "game/Game.h"
#include "game/GameEffects.h"
#include "game/Hint.h"
#include "game/ScoreSheet.h"
#include "support/FixtureDictionary.h"
#include "support/RecordedSounds.h"
#include "support/Seams.h"
#include "support/Tiles.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

// The standard bag: 102 tiles.
inline constexpr const char* kStandardDistribution =
    "09A02B02C03D15E02F02G02H08I01J01K05L03M06N06O02P01Q06R06S06T06U02V01W01X01Y01Z02?";

// Random draws told in advance: each queued choice is an index 0..n-1 among n, given when the
// program asks for a number; once the queue is empty, every choice is the first (0), or comes
// from a seeded generator when `seeded` is set.
class ScriptedDraws : public RandomSource {
public:
    // The next draw of a choice among `n` gives `index`.
    void Then(int index, int n) { values.push_back((index + 0.5) / n); }
    double Next() override {
        if (values.empty()) return seeded ? static_cast<double>(engine() >> 11) * 0x1.0p-53 : 0.0;
        const double v = values.front();
        values.pop_front();
        return v;
    }
    std::deque<double> values;
    bool seeded = false;
    std::mt19937_64 engine{12345};
};

// Records what the game asks of the window.
class RecordedEffects : public GameEffects {
public:
    void Refresh() override { ++refreshes; }
    void ClearBoard() override { ++clears; }
    void DrawGrille(const ClsPlateau&) override { ++grids; }
    void SubDessineMot(const ClsWord& move, const ClsPlateau&) override { words.push_back(move); }
    void BoardMessage(const std::string& text) override { boardMessages.push_back(text); }
    void ShowHint(const HintView& hint) override {
        hints.push_back(hint);
        if (whileHinting) whileHinting();
    }
    std::string AskJokerLetter() override {
        ++jokerQuestions;
        if (jokerAnswers.empty()) return "";
        std::string answer = jokerAnswers.front();
        jokerAnswers.pop_front();
        return answer;
    }
    void LoadScoreSheet(const ScoreSheetView& sheet) override { sheets.push_back(sheet); }
    void ShowScoreSheet() override { ++sheetsShown; }
    std::string AskExchange() override {
        ++exchangeQuestions;
        if (whileExchanging) whileExchanging();
        return exchangeAnswer;
    }
    void CheckBestScore(int score) override { bestScores.push_back(score); }

    int refreshes = 0;
    int clears = 0;
    int grids = 0;
    std::vector<ClsWord> words;
    std::vector<std::string> boardMessages;
    std::vector<HintView> hints;
    std::function<void()> whileHinting;
    std::deque<std::string> jokerAnswers;
    int jokerQuestions = 0;
    std::vector<ScoreSheetView> sheets;
    int sheetsShown = 0;
    std::string exchangeAnswer;
    std::function<void()> whileExchanging;
    int exchangeQuestions = 0;
    std::vector<int> bestScores;
};

// The window's geometry: the board at (6, 6), a rack bar at (705, 60) of 46-pixel places.
inline constexpr TileGeometry kGeometry{
    {6, 6, 691, 691}, {705, 60, 325, 52}, {0, 0, 1036, 735}, 46, 46};

// The player drags rack tile `i` with the mouse to the window position (left, top) and drops it.
inline void DragTile(Game& game, int i, int left, int top) {
    game.PicGamer_MouseDown(i);
    game.PicGamer_MouseMove(i, left, top);
    game.PicGamer_MouseUp(i);
}

// The same onto the board square (column, row).
inline void DragToSquare(Game& game, int i, int column, int row) {
    DragTile(game, i, kGeometry.SquareLeft(column), kGeometry.SquareTop(row));
}

// The turn number at the head of each line of `history`, in order.
inline std::vector<int> HistoryNumbers(const std::string& history) {
    std::vector<int> numbers;
    for (std::size_t at = 0; at < history.size();) {
        numbers.push_back(std::atoi(history.c_str() + at));
        const std::size_t end = history.find('\n', at);
        at = end == std::string::npos ? history.size() : end + 1;
    }
    return numbers;
}

// The rack places and the tiles agree: every record names a tile standing at its place with its
// tag, every tile on the rack side has one record, none on the board has any.
inline void ExpectRackPlacesAgree(const Game& game) {
    Violations violations;
    GameInvariants::CheckPlaces(game, violations);
    EXPECT_EQ(violations.Count(), 0) << "the rack places and the tiles disagree (told above)";
}

// A game on virtual time with scripted boxes and draws, recorded effects and sounds, over a
// small dictionary, with the options of a first run but the messages and the balanced draw off.
class GameTest : public SeamsTest {
protected:
    void SetUp() override {
        SeamsTest::SetUp();
        ProgramState& s = State();
        LoadFixtureDictionary(resources, Words());
        s.Distribution = kStandardDistribution;
        SetDefaultOptions(State());
        s.AffichMessage = "Non";
        s.Equilibrage = false;
        SetRandomSource(&draws);
        SetSoundPlayer(&sounds);
    }
    void TearDown() override {
        game.Unload();
        SetRandomSource(nullptr);
        SetSoundPlayer(nullptr);
        SeamsTest::TearDown();
    }

    // Words the computer can play from the usual test racks.
    static std::vector<std::string> Words() {
        return {"AA",  "AAS", "ABAT", "ABATS", "ABS", "BAS", "BAT", "BATS", "EAU", "EAUX", "ES",
                "ET",  "ETA", "ETAT", "ETE",   "LA",  "LAS", "LE",  "LES",  "MA",  "MAI",  "MAIS",
                "MES", "SA",  "SAT",  "SE",    "SEL", "TA",  "TAS", "TE",   "TES"};
    }

    void Load() { game.Load(kGeometry); }

    VirtualTime time;
    ScriptedDraws draws;
    RecordedEffects effects;
    RecordedSounds sounds;
    Game game{State(), effects};
};
