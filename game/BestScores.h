#pragma once

#include "common/GameType.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The tables of the player's thirty best scores, one per game type, each a section of the
// settings store whose values are best-score records. Widths count characters, not bytes: the
// texts are UTF-8.

// A section's keys and values in store order.
using BestScoreEntries = std::vector<std::pair<std::string, std::string>>;

inline constexpr int kBestScoreCount = 30;
inline constexpr int kBestScoreTables = 3;

// The table of a game type: 0 classic, 1 duplicate, 2 training; an unknown type is classic.
int BestScoreTableOf(GameType typePartie);
// The store section of a table: "Scores\Classique", "Scores\Duplicate", "Scores\Entrainement".
std::string BestScoreSection(int table);
// How the texts name a table's game type: "classique", "duplicate", "entraînement".
std::string BestScoreMode(int table);

// When a score is recorded, by the calendar and the 24-hour clock.
struct RecordMoment {
    int day;
    int month;
    int year;
    int hour;
    int minute;
};

// The record of a best score: the score as shown, padded to 7 characters at least and followed
// by one blank at least, the name likewise to 18, then "   ", the date "dd/mm/yy", "   " and
// the time "hh:mm".
std::string BestScoreRecord(std::string_view score, std::string_view name,
                            const RecordMoment& when);

// A record's score as the qualification reads it: its first five characters, as a number
// without sign.
int QualifyingScore(std::string_view record);
// A record's score as the ranking reads it: its first four characters, without sign.
int RankingScore(std::string_view record);

// Whether `score` (its absolute value) enters the table: while it holds fewer than thirty
// entries, or above the score of one of them.
bool ScoreQualifies(int score, const BestScoreEntries& entries);

// The entries that the table lists, best first: by ranking score, equal scores in store
// order. A score that reads 0 is never listed. Indexes into `entries`, as many as are listed.
std::vector<std::size_t> RankOrder(const BestScoreEntries& entries);
// The lines of the list, at most thirty, best first: the rank on three digits, two blanks,
// then the record.
std::vector<std::string> ListLines(const BestScoreEntries& entries);
// The best rank at which `lines` list a score equal to `score` (absolute values); 0 when
// none does.
int RankOfScore(const std::vector<std::string>& lines, int score);

// The keys to delete so that a table holds only the entries it lists among the thirty:
// none while it holds fewer than 31 entries.
std::vector<std::string> KeysToTrim(const BestScoreEntries& entries);
// The key of a new entry: the largest decimal key plus one ("1" for an empty section); the
// keys that are not decimal numbers are left out.
std::string NextBestScoreKey(const BestScoreEntries& entries);

// The texts, whose lines are joined by `br`.
std::string NotQualifyingText(const std::string& br);
std::string RecordQuestionText(std::string_view name, std::string_view score,
                               const std::string& br);
// The congratulation for the `rank` (1 or more) at which the new score is listed.
std::string CongratulationText(int rank, const std::string& br);
std::string BestScoresCaption(int table);
std::string BestScoresToolTip(int table);
std::string NoBestScoreText(int table);
std::string ClearBestScoresQuestion(int table);
