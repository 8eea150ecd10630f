/*
 * Builds and reads the best-score tables kept in the settings store. It formats a record from a
 * score, a name and a moment, and decides whether a score enters a table. It ranks the entries by
 * the number at the start of each record and lists at most thirty, then finds the keys to delete
 * beyond them and the key for a new entry. It also builds the French texts around these steps.
 * Qualification reads five leading characters and ranking reads four, so the two can read
 * different numbers from one record.
 */
#include "game/BestScores.h"

#include "common/LeadingNumber.h"
#include "game/HistoryLine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace {

// Indexed by table number (0 classic, 1 duplicate, 2 training), like kModes; callers must pass 0
// to 2.
constexpr const char* kSections[kBestScoreTables] = {"Scores\\Classique", "Scores\\Duplicate",
                                                     "Scores\\Entrainement"};
constexpr const char* kModes[kBestScoreTables] = {"classique", "duplicate", "entraînement"};
// The rank and its two blanks before the record in a list line.
constexpr std::size_t kRankWidth = 5;
// Longer decimal keys cannot be the largest of a table this program wrote: they are left out
// rather than overflow.
constexpr std::size_t kLongestKey = 18;

// `text` followed by blanks up to `width` characters, and by one blank at least.
std::string PaddedField(std::string_view text, std::size_t width) {
    // Pads by characters, not bytes, so accented names keep the columns aligned.
    const std::size_t length = CharacterCount(text);
    return std::string(text) + std::string(length < width ? width - length : 1, ' ');
}

std::string TwoDigits(int value) {
    // Keeps only the last two digits without sign: 123 gives "23", and 7 gives "07".
    const int n = std::abs(value) % 100;
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

// The first `count` characters of UTF-8 `text`.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    // Counts only lead bytes and skips UTF-8 continuation bytes (10xxxxxx), stopping at the lead
    // byte of character count + 1, so no character is cut: "1é3" with count 2 ends at byte 3 and
    // gives "1é".
    for (std::size_t seen = 0; end < text.size(); ++end) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;
        if (seen++ == count) break;
    }
    return text.substr(0, end);
}

int ScoreOfFirst(std::string_view record, std::size_t characters) {
    // The absolute value makes a negative shown score read as its size.
    return std::abs(LeadingNumber(FirstCharacters(record, characters)));
}

bool IsDecimal(std::string_view key) {
    return !key.empty() &&
           std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

int BestScoreTableOf(GameType typePartie) {
    return typePartie == GameType::Duplicate || typePartie == GameType::Entrainement
               ? StoredNumber(typePartie)
               : 0;
}

std::string BestScoreSection(int table) {
    return kSections[table];
}

std::string BestScoreMode(int table) {
    return kModes[table];
}

std::string BestScoreRecord(std::string_view score, std::string_view name,
                            const RecordMoment& when) {
    return PaddedField(score, 7) + PaddedField(name, 18) + "   " + TwoDigits(when.day) + "/" +
           TwoDigits(when.month) + "/" + TwoDigits(when.year) + "   " + TwoDigits(when.hour) + ":" +
           TwoDigits(when.minute);
}

int QualifyingScore(std::string_view record) {
    return ScoreOfFirst(record, 5);
}

int RankingScore(std::string_view record) {
    // A five-digit score such as 12345 qualifies as 12345 but ranks as 1234.
    return ScoreOfFirst(record, 4);
}

bool ScoreQualifies(int score, const BestScoreEntries& entries) {
    if (entries.size() < kBestScoreCount) return true;
    const int s = std::abs(score);
    return std::any_of(entries.begin(), entries.end(),
                       [s](const auto& entry) { return s > QualifyingScore(entry.second); });
}

std::vector<std::size_t> RankOrder(const BestScoreEntries& entries) {
    std::vector<int> scores;
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        scores.push_back(RankingScore(entries[i].second));
        // Entries whose ranking score reads 0 are left out of the order, so KeysToTrim deletes
        // them once the table is over thirty.
        if (scores.back() != 0) order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return scores[a] > scores[b]; });
    return order;
}

std::vector<std::string> ListLines(const BestScoreEntries& entries) {
    std::vector<std::string> lines;
    for (const std::size_t i : RankOrder(entries)) {
        if (lines.size() == kBestScoreCount) break;
        std::string rank = std::to_string(lines.size() + 1);
        // Zero-padded to three digits, so rank 7 gives "007"; with at most thirty lines, the size
        // never exceeds three.
        rank.insert(0, 3 - rank.size(), '0');
        lines.push_back(rank + "  " + entries[i].second);
    }
    return lines;
}

int RankOfScore(const std::vector<std::string>& lines, int score) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (RankingScore(std::string_view(lines[i]).substr(kRankWidth)) == std::abs(score))
            return static_cast<int>(i) + 1;
    return 0;
}

std::vector<std::string> KeysToTrim(const BestScoreEntries& entries) {
    // With thirty entries or fewer nothing is trimmed, even entries that read 0.
    if (entries.size() <= kBestScoreCount) return {};
    std::vector<std::size_t> order = RankOrder(entries);
    if (order.size() > kBestScoreCount) order.resize(kBestScoreCount);
    const std::set<std::size_t> kept(order.begin(), order.end());
    std::vector<std::string> keys;
    // Every entry outside the first thirty ranked is deleted, along with those that read 0.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!kept.count(i)) keys.push_back(entries[i].first);
    return keys;
}

std::string NextBestScoreKey(const BestScoreEntries& entries) {
    std::uint64_t largest = 0;
    for (const auto& [key, value] : entries) {
        if (!IsDecimal(key)) continue;
        const std::string_view digits =
            std::string_view(key).substr(std::min(key.find_first_not_of('0'), key.size()));
        if (digits.size() > kLongestKey) continue;
        largest =
            std::max<std::uint64_t>(largest, digits.empty() ? 0 : std::stoull(std::string(digits)));
    }
    // Example: keys "3", "12" and "x" give "13".
    return std::to_string(largest + 1);
}

std::string NotQualifyingText(const std::string& br) {
    return "Désolé, mais votre score, bien que respectable, n'est       " + br +
           "pas suffisant pour figurer dans les trente meilleurs.";
}

std::string RecordQuestionText(std::string_view name, std::string_view score,
                               const std::string& br) {
    return std::string(name) + ", vous avez réalisé un score de " + std::string(score) +
           " points.      " + br + br + "Voulez-vous inscrire ce résultat dans le tableau" + br +
           "récapitulant les trente meilleurs scores ?";
}

std::string CongratulationText(int rank, const std::string& br) {
    // Rank 1 and ranks 2 to 5 have their own texts; every other rank gets the numbered one.
    if (rank == 1)
        return "SUPER SCORE !" + br + br +
               "Vous venez de réaliser le meilleur score du classement.      ";
    if (rank >= 2 && rank <= 5)
        return "BRAVO !" + br + br +
               "Votre score figure parmi les cinq meilleurs du classement.      ";
    return "Bravo !" + br + br + "Votre score figure à la " + std::to_string(rank) +
           " ème place dans la      " + br + "liste des trente meilleurs.";
}

std::string BestScoresCaption(int table) {
    return "Les 30 meilleurs scores - Mode " + BestScoreMode(table);
}

std::string BestScoresToolTip(int table) {
    return "Les meilleurs scores en mode " + BestScoreMode(table);
}

std::string NoBestScoreText(int table) {
    return "Aucun score n'est actuellement enregistré en mode " + BestScoreMode(table) + ".      ";
}

std::string ClearBestScoresQuestion(int table) {
    return "Voulez-vous vraiment effacer la liste des meilleurs scores en mode " +
           BestScoreMode(table) + " ?";
}
