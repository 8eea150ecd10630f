#pragma once

#include "common/GameType.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The score record, which an ended game hands to the score sheet: eight fields joined by "|",
// for the player then the computer the name, the score before the count, the adjustment and
// the final score. And what the sheet shows of it, decided without a window.

inline constexpr std::size_t kScoreRecordFields = 8;

// The adjustment forms: n points deducted ("- n", the letters left on one's own rack) or
// gained ("+ n", those left on the other rack), none ("0"), or not applicable ("-").
std::string Deduction(int points);
std::string Gain(int points);
inline constexpr const char* kNoAdjustment = "0";
inline constexpr const char* kNotApplicable = "-";
bool IsDeduction(std::string_view adjustment);
// The points of an adjustment without their sign: "- 12" and "+ 12" both give 12.
int AdjustmentPoints(std::string_view adjustment);
// `before` with `adjustment` applied.
int AdjustedScore(int before, std::string_view adjustment);

// One side of a game as it ended: its final score is `before` with `adjustment` applied.
struct ScoreSide {
    std::string name;
    int before = 0;
    std::string adjustment;
};
std::string ScoreRecord(const ScoreSide& player, const ScoreSide& computer);
// A passed training game: the player's score stands as it is, and there is no computer.
std::string TrainingScoreRecord(const std::string& name, int score);
// Fields 0 to 7 of a record; a missing field reads as empty, fields beyond the eighth are left.
std::array<std::string, kScoreRecordFields> ScoreRecordFields(std::string_view record);

// How a header of the sheet looks on its grey background: black text, grey text that vanishes
// into the background, or white text.
enum class HeaderLook { Normal, Greyed, Whitened };

struct SheetHeader {
    std::string Caption;
    HeaderLook Look = HeaderLook::Normal;
};

struct SheetValue {
    std::string Caption;
    bool Greyed = false; // grey text, which vanishes like a greyed header
};

// The finals of a classic game once each side has gained the other side's letters: the board
// window shows them in place of its own.
struct CompletedFinals {
    int Player = 0;
    int Computer = 0;
    bool operator==(const CompletedFinals&) const = default;
};

// Everything the sheet shows. Headers `LblD`: 0 names, 1 score before the count, 2 penalty,
// 3 final, 4 letters left. Values `LblE`: the player's name, score before, penalty and final
// (0 to 3), the computer's (4 to 7), then the letters left of the player (8) and of the
// computer (9).
struct ScoreSheetView {
    std::string Caption;
    std::array<SheetHeader, 5> LblD;
    std::array<SheetValue, 10> LblE;
    std::optional<CompletedFinals> Finals;
};

// The sheet as loaded, before it is filled; two-line headers break with `lineBreak`.
ScoreSheetView LoadedScoreSheet(const std::string& lineBreak);
// The sheet filled with `record` for a game of type `typePartie` (an unknown type is classic).
// `playerRack` is the player's rack tags in slot order (lower case, "?" for a joker),
// `computerRack` the computer's rack letters as its board label holds them.
ScoreSheetView AffichageScore(std::string_view record, GameType typePartie,
                              std::string_view playerRack, std::string_view computerRack,
                              const std::string& lineBreak);
