/*
 * Checks the best-score tables as data: records are fixed-width text lines, and tables are ordered
 * (key, record) pairs. Scores are read back from the start of a record, with the sign dropped, so
 * a negative score ranks by its size. ListLines sorts and caps the table at thirty. RankOfScore
 * and KeysToTrim work from that same ranking, and NextBestScoreKey chooses where a new record is
 * stored. The remaining tests cover the section and the French texts chosen for each game type.
 */
#include "game/BestScores.h"

#include "game/HistoryLine.h"

#include <gtest/gtest.h>

namespace {

const std::string kCrLf = "\r\n";

// A table whose keys are "1", "2", ... in the order of `records`.
BestScoreEntries Table(const std::vector<std::string>& records) {
    BestScoreEntries entries;
    for (const std::string& record : records)
        entries.emplace_back(std::to_string(entries.size() + 1), record);
    return entries;
}

// A record of `score` by `name`, on a fixed day.
std::string Rec(const std::string& score, const std::string& name = "Marie") {
    return BestScoreRecord(score, name, {14, 7, 2026, 21, 5});
}

TEST(BestScoresTest, RecordsKeepTheirColumns) {
    struct Case {
        std::string score, name;
        RecordMoment when;
        std::string record;
    };
    // The date is dd/mm/yy and the time hh:mm, both zero-padded, so 2026 shows as 26 and 2000 as
    // 00. An empty name still fills its column.
    const Case cases[] = {
        {"245", "Marie", {14, 7, 2026, 21, 5}, "245    Marie                14/07/26   21:05"},
        {"-12", "Hélène", {1, 1, 2000, 0, 0}, "-12    Hélène               01/01/00   00:00"},
        {"1234567", "Zoé", {31, 12, 1999, 23, 59}, "1234567 Zoé                  31/12/99   23:59"},
        {"0",
         "Jean-Baptiste-Éloi",
         {9, 3, 2031, 8, 7},
         "0      Jean-Baptiste-Éloi    09/03/31   08:07"},
        {"-5", "", {28, 2, 2024, 12, 30}, "-5                          28/02/24   12:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BestScoreRecord(c.score, c.name, c.when), c.record);
    }
    // Hélène has an é, which takes two bytes in UTF-8, yet the record stays 44 characters long
    // like Marie's.
    EXPECT_EQ(CharacterCount(Rec("245")), 44u);
    EXPECT_EQ(CharacterCount(Rec("245", "Hélène")), 44u) << "widths count characters";
}

TEST(BestScoresTest, ScoresReadBackFromTheirFirstCharacters) {
    struct Case {
        std::string record;
        int qualifying, ranking;
    };
    // QualifyingScore reads the whole leading number without its sign and skips leading spaces.
    // RankingScore reads only the first four characters: "12345" gives 1234, and "-1234" gives
    // "-123", which reads as 123. Unreadable text gives 0.
    const Case cases[] = {
        {Rec("245"), 245, 245},
        {Rec("-12"), 12, 12},
        {Rec("9876"), 9876, 9876},
        {Rec("12345"), 12345, 1234},
        {Rec("-1234"), 1234, 123},
        {Rec("0"), 0, 0},
        {"", 0, 0},
        {"abc", 0, 0},
        {"  7 Marie", 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(QualifyingScore(c.record), c.qualifying);
        EXPECT_EQ(RankingScore(c.record), c.ranking);
    }
}

TEST(BestScoresTest, AScoreQualifiesUnderThirtyOrAboveAnEntry) {
    const BestScoreEntries thirtyFrom300 = [] {
        std::vector<std::string> records;
        for (int i = 0; i < 30; ++i)
            records.push_back(Rec(std::to_string(300 + i)));
        return Table(records);
    }();
    BestScoreEntries one300Negative = thirtyFrom300;
    // Entry 17 held 317. As -299 it counts as 299 and becomes the lowest, so 299 ties it and fails
    // while 300 passes.
    one300Negative[17].second = Rec("-299");
    struct Case {
        const char* name;
        const BestScoreEntries& table;
        int score;
        bool qualifies;
    };
    // Each Case holds a reference to its table, so every table is declared before the cases and
    // outlives them.
    const BestScoreEntries empty, twentyNine(thirtyFrom300.begin(), thirtyFrom300.end() - 1);
    // Below thirty entries any score qualifies. At thirty, the size of the score must be strictly
    // above the lowest entry: 301 and -301 pass, while 300 and -300 tie and fail.
    const Case cases[] = {
        {"empty table, 0", empty, 0, true},
        {"29 entries, less than all", twentyNine, 5, true},
        {"30 entries, equal to the lowest", thirtyFrom300, 300, false},
        {"30 entries, above the lowest", thirtyFrom300, 301, true},
        {"30 entries, negative beyond the lowest", thirtyFrom300, -301, true},
        {"30 entries, negative equal to the lowest", thirtyFrom300, -300, false},
        {"a negative entry counts without sign", one300Negative, 299, false},
        {"above the negative entry", one300Negative, 300, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScoreQualifies(c.score, c.table), c.qualifies) << c.name;
}

TEST(BestScoresTest, ListsRankByScoreWithTiesInStoreOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> records;
        std::vector<std::string> lines;
    };
    // The sort is by RankingScore, highest first, and it is stable. Each line is the rank,
    // zero-padded to three digits, then two spaces, then the record. Records scoring 0, or
    // unreadable ones, get no line.
    const Case cases[] = {
        {"empty", {}, {}},
        {"one", {Rec("245")}, {"001  " + Rec("245")}},
        {"by score, negatives without sign",
         {Rec("120", "Ana"), Rec("-300", "Bob"), Rec("250", "Cyd")},
         {"001  " + Rec("-300", "Bob"), "002  " + Rec("250", "Cyd"), "003  " + Rec("120", "Ana")}},
        {"ties keep store order",
         {Rec("200", "Ana"), Rec("300", "Bob"), Rec("200", "Cyd"), Rec("300", "Dan")},
         {"001  " + Rec("300", "Bob"), "002  " + Rec("300", "Dan"), "003  " + Rec("200", "Ana"),
          "004  " + Rec("200", "Cyd")}},
        {"a score of 0 and unreadable entries are never listed",
         {Rec("0", "Ana"), "abc", Rec("7", "Bob"), ""},
         {"001  " + Rec("7", "Bob")}},
        {"ranks read four characters",
         {Rec("12345", "Ana"), Rec("1300", "Bob")},
         {"001  " + Rec("1300", "Bob"), "002  " + Rec("12345", "Ana")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListLines(Table(c.records)), c.lines) << c.name;
}

// Thirty-two records score 10 to 320. The top thirty run from 320 down to 30, so 20 and 10 drop
// out.
TEST(BestScoresTest, ListsShowThirtyAtMost) {
    std::vector<std::string> records;
    for (int i = 1; i <= 32; ++i)
        records.push_back(Rec(std::to_string(i * 10)));
    const std::vector<std::string> lines = ListLines(Table(records));
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines.front(), "001  " + Rec("320"));
    EXPECT_EQ(lines.back(), "030  " + Rec("30"));
}

TEST(BestScoresTest, TheNewScoreTakesItsBestRank) {
    const std::vector<std::string> lines =
        ListLines(Table({Rec("200"), Rec("300"), Rec("250"), Rec("-250"), Rec("12345"), Rec("0")}));
    // The listed order is 12345 (ranked as 1234), 300, 250, -250, 200, and 0 is not listed. A
    // score finds the first line whose ranking value equals its size, so 1234 → 1 and -250 → 3.
    // 12345, 0 and 199 match no line and give 0.
    const std::pair<int, int> cases[] = {{1234, 1}, {300, 2},   {250, 3}, {-250, 3},
                                         {200, 5},  {12345, 0}, {0, 0},   {199, 0}};
    for (const auto& [score, rank] : cases)
        EXPECT_EQ(RankOfScore(lines, score), rank) << score;
}

TEST(BestScoresTest, TrimmingKeepsTheThirtyListed) {
    std::vector<std::string> records;
    for (int i = 0; i < 30; ++i)
        records.push_back(Rec(std::to_string(300 + i)));
    struct Case {
        const char* name;
        std::vector<std::string> extra;
        std::vector<std::string> deleted;
    };
    // Keys come back in store order. A tie with the lowest keeps the earlier entry, so key 31 goes
    // rather than key 1. Unlisted entries (0 and "abc") are always trimmed.
    const Case cases[] = {
        {"thirty stay", {}, {}},
        {"a 31st above the lowest drops the lowest", {Rec("301")}, {"1"}},
        {"a 31st equal to the lowest goes, being later", {Rec("300")}, {"31"}},
        {"entries that are not listed go", {Rec("0"), Rec("500"), "abc"}, {"1", "31", "33"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> all = records;
        all.insert(all.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(KeysToTrim(Table(all)), c.deleted) << c.name;
    }
    // Keys need not be numbers: "x" with 999 pushes out key 1, and "7b" with 1 falls 32nd.
    BestScoreEntries odd = Table(records);
    odd.emplace_back("x", Rec("999"));
    odd.emplace_back("7b", Rec("1"));
    EXPECT_EQ(KeysToTrim(odd), (std::vector<std::string>{"1", "7b"})) << "odd keys";
}

TEST(BestScoresTest, ANewEntryTakesTheKeyAfterTheLargest) {
    const auto keys = [](std::vector<std::string> names) {
        BestScoreEntries entries;
        for (std::string& name : names)
            entries.emplace_back(std::move(name), Rec("100"));
        return entries;
    };
    struct Case {
        const char* name;
        BestScoreEntries entries;
        std::string next;
    };
    // Only keys made entirely of digits count. Leading zeros are read through: "007" counts as 7.
    // A 21-digit key still counts, giving 10^18, while a 24-digit key is ignored.
    const Case cases[] = {
        {"empty section", {}, "1"},
        {"1 to 3", keys({"1", "2", "3"}), "4"},
        {"a gap", keys({"1", "2", "5", "3"}), "6"},
        {"leading zeros", keys({"007", "2"}), "8"},
        {"zero", keys({"0"}), "1"},
        {"words are left out", keys({"x", "3a", "-4", "+9", " 5", ""}), "1"},
        {"words among numbers", keys({"2", "abc", "10"}), "11"},
        {"too long to be ours", keys({"123456789012345678901234", "4"}), "5"},
        {"the longest that counts", keys({"000999999999999999999"}), "1000000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextBestScoreKey(c.entries), c.next) << c.name;
}

TEST(BestScoresTest, TablesFollowTheGameType) {
    // Types outside 0 to 2 fall back to table 0. "\\" is one backslash in the section name.
    const std::tuple<int, int, std::string> cases[] = {
        {0, 0, "Scores\\Classique"}, {1, 1, "Scores\\Duplicate"},  {2, 2, "Scores\\Entrainement"},
        {3, 0, "Scores\\Classique"}, {-1, 0, "Scores\\Classique"},
    };
    for (const auto& [type, table, section] : cases) {
        EXPECT_EQ(BestScoreTableOf(GameTypeOf(type)), table) << type;
        EXPECT_EQ(BestScoreSection(table), section);
    }
}

TEST(BestScoresTest, TextsNameTheirGameType) {
    struct Case {
        int table;
        std::string caption, toolTip, none, clear;
    };
    const Case cases[] = {
        {0, "Les 30 meilleurs scores - Mode classique", "Les meilleurs scores en mode classique",
         "Aucun score n'est actuellement enregistré en mode classique.      ",
         "Voulez-vous vraiment effacer la liste des meilleurs scores en mode classique ?"},
        {1, "Les 30 meilleurs scores - Mode duplicate", "Les meilleurs scores en mode duplicate",
         "Aucun score n'est actuellement enregistré en mode duplicate.      ",
         "Voulez-vous vraiment effacer la liste des meilleurs scores en mode duplicate ?"},
        {2, "Les 30 meilleurs scores - Mode entraînement",
         "Les meilleurs scores en mode entraînement",
         "Aucun score n'est actuellement enregistré en mode entraînement.      ",
         "Voulez-vous vraiment effacer la liste des meilleurs scores en mode entraînement ?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BestScoresCaption(c.table), c.caption);
        EXPECT_EQ(BestScoresToolTip(c.table), c.toolTip);
        EXPECT_EQ(NoBestScoreText(c.table), c.none);
        EXPECT_EQ(ClearBestScoresQuestion(c.table), c.clear);
    }
}

// Each text takes its line break as an argument, here CR LF. Ranks 2 to 5 share one message, and
// from rank 6 the rank is written into the text.
TEST(BestScoresTest, BoxesSpeakToThePlayer) {
    EXPECT_EQ(NotQualifyingText(kCrLf),
              "Désolé, mais votre score, bien que respectable, n'est       \r\n"
              "pas suffisant pour figurer dans les trente meilleurs.");
    EXPECT_EQ(RecordQuestionText("Marie", "-12", kCrLf),
              "Marie, vous avez réalisé un score de -12 points.      \r\n\r\n"
              "Voulez-vous inscrire ce résultat dans le tableau\r\n"
              "récapitulant les trente meilleurs scores ?");
    const std::pair<int, std::string> congratulations[] = {
        {1, "SUPER SCORE !\r\n\r\nVous venez de réaliser le meilleur score du classement.      "},
        {2, "BRAVO !\r\n\r\nVotre score figure parmi les cinq meilleurs du classement.      "},
        {5, "BRAVO !\r\n\r\nVotre score figure parmi les cinq meilleurs du classement.      "},
        {6, "Bravo !\r\n\r\nVotre score figure à la 6 ème place dans la      \r\n"
            "liste des trente meilleurs."},
        {30, "Bravo !\r\n\r\nVotre score figure à la 30 ème place dans la      \r\n"
             "liste des trente meilleurs."},
    };
    for (const auto& [rank, text] : congratulations)
        EXPECT_EQ(CongratulationText(rank, kCrLf), text) << rank;
}

} // namespace
