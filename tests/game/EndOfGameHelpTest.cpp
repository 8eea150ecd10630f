// The help tells every end of a game as the game counts it. Each ending is played through the
// game; its section of the help must hold the sentences that tell it, and the scores the score
// sheet, the board and the best-score check end with must be those that these sentences give
// from the scores before the count and the letters on the racks.

#include "GameFixture.h"
#include "lexicon/ClsDico.h"
#include "support/GameSetUp.h"
#include "support/HelpText.h"

#include <algorithm>
#include <functional>

namespace {

// What the help's sentences make of an ending, from the scores before the count and the points
// of the letters on the player's rack (p) and on the computer's (q) in the last turn.
enum class HelpRule {
    PlayerOut,   // the player gains q, which the computer loses
    ComputerOut, // the computer gains p, which the player loses
    EachGains,   // each side loses its own letters and gains the other's
    EachLoses,   // each side loses its own letters and gains nothing
    Stands,      // the scores stay as they are
    NoSheet,     // no sheet, no best score, and the board's scores at 0
};

struct Scores {
    int player = 0;
    int computer = 0;
};

Scores HelpFinals(HelpRule rule, Scores before, int p, int q) {
    switch (rule) {
    case HelpRule::PlayerOut:
        return {before.player + q, before.computer - q};
    case HelpRule::ComputerOut:
        return {before.player - p, before.computer + p};
    case HelpRule::EachGains:
        return {before.player - p + q, before.computer - q + p};
    case HelpRule::EachLoses:
        return {before.player - p, before.computer - q};
    case HelpRule::Stands:
        return before;
    case HelpRule::NoSheet:
        return {};
    }
    return {};
}

int LettersPoints(const std::string& letters) {
    int points = 0;
    for (const char c : letters)
        if (c >= 'A' && c <= 'Z') points += kLetterValues[static_cast<std::size_t>(c - 'A')];
    return points; // a joker counts 0
}

// A bag of `letters` alone, which the first draw takes whole.
std::string Draw(const std::string& letters) {
    std::string distribution;
    for (const char c : letters)
        distribution += std::string("01") + c;
    return distribution;
}

// The help's sentences, as a reader sees them in its section on the end of a game.
const std::string kPlayerOrComputerOut =
    "en partie classique, quand un joueur a posé tous ses jetons et que le sac est vide : il "
    "gagne la valeur des lettres restées sur le chevalet de l'autre, qui la perd";
const std::string kFourPasses =
    "en partie classique, après quatre passes de suite (les vôtres et celles de l'ordinateur "
    "ensemble) : chacun perd la valeur des lettres restées sur son chevalet et gagne celle des "
    "lettres restées sur le chevalet de l'autre.";
const std::string kFourPassesExample =
    "Par exemple, à 532 contre 122, avec M, N, N (4 points) sur votre chevalet et Q (8 points) "
    "sur celui de l'ordinateur, la partie finit à 532 - 4 + 8 = 536 contre 122 - 8 + 4 = 118";
const std::string kDuplicateNoWord =
    "en duplicate, quand aucun des deux mots du tour ne rapporte de point : chacun perd la valeur "
    "des lettres restées sur son chevalet, le même tirage pour les deux, et ne gagne rien";
const std::string kDuplicateAllLaid = "en duplicate, quand le sac est vide et que tous les jetons "
                                      "du tirage ont été posés : les scores restent tels quels";
const std::string kHint =
    "quand « La solution » ne trouve aucun mot pour la deuxième fois : le décompte est celui de "
    "quatre passes en partie classique et celui d'un tour sans point en duplicate ; en "
    "entraînement, la partie se termine comme quand vous passez";
const std::string kTraining =
    "en entraînement, quand vous passez votre tour (le jeu vous le demande d'abord) ou quand vous "
    "avez posé tous vos jetons et que le sac est vide : votre score reste tel quel, sans pénalité";
const std::string kTrainingWithoutPoints =
    "Une partie d'entraînement finie à 0 point n'a pas de feuille de score";
const std::string kStopped =
    "quand vous cliquez sur « Arrêter la partie » et confirmez : la partie est abandonnée sans "
    "décompte ni feuille de score, les scores reviennent à 0 et rien n'entre dans les meilleurs "
    "scores";
const std::string kFinalEverywhere = "Ce score final est celui du plateau et celui que le jeu "
                                     "propose d'inscrire parmi les meilleurs scores.";

// One way a game ends: the scores and the racks of its last turn, and that turn played from
// them, which gives the points its words scored. A side that lays its last tiles has none left.
struct Ending {
    const char* name;
    std::vector<std::string> sentences;
    HelpRule rule;
    Scores scores;
    std::string playerRack;   // upper case, "?" a joker
    std::string computerRack; // the same draw in duplicate, empty in training
    std::function<Scores(const Ending&)> play;
};

class EndOfGameHelpTest : public GameTest {
protected:
    // A new game of `type` over `words`, from a bag of `distribution`; the player plays first.
    void Start(GameType type, const std::vector<std::string>& words,
               const std::string& distribution = kStandardDistribution) {
        LoadFixtureDictionary(resources, words);
        State().TypePartie = type;
        State().Distribution = distribution;
        State().PremierTour = 1;
        game.Unload();
        Load();
        game.CmdNew_Click();
        effects.sheets.clear();
        effects.sheetsShown = 0;
        effects.bestScores.clear();
        messages.answers.clear();
    }
    // The scores and the racks of `ending`'s last turn, and its bag.
    void Position(const Ending& ending, const std::string& bag) {
        std::vector<std::string> tags;
        for (const char c : ending.playerRack)
            tags.emplace_back(1, c == '?' ? '?' : static_cast<char>(c - 'A' + 'a'));
        GameSetUp::SetPlayerRack(game, tags);
        GameSetUp::SetComputerRack(game, ending.computerRack);
        GameSetUp::SetComputerRackShown(game, ending.computerRack);
        GameSetUp::SetBag(game, bag);
        SetScores(ending.scores);
    }
    void SetScores(Scores scores) {
        GameSetUp::SetPlayerScore(game, static_cast<std::int16_t>(scores.player));
        GameSetUp::SetComputerScore(game, static_cast<std::int16_t>(scores.computer));
    }
    // Lays EAU from the rack across the centre and plays it; gives its points.
    int LayEauAndValidate() {
        int column = 7;
        for (const char* letter : {"e", "a", "u"}) {
            const auto& tiles = game.Fields().JetonsJoueur;
            const auto tile = std::find_if(tiles.begin(), tiles.end(), [&](const PlayerTile& t) {
                return t.Tag == letter && !t.OnBoard();
            });
            if (tile == tiles.end()) return -1;
            DragToSquare(game, static_cast<int>(tile - tiles.begin()), column++, 7);
        }
        const int points = std::stoi(game.Display().LblPts.Caption);
        game.CmdValider_Click();
        return points;
    }
    // Passes, answering yes to the question a training game asks first.
    void Pass() {
        messages.answers = {kAnswerYes};
        game.CmdSauterTr_Click();
    }
    // Asks for the hint where it already found no word once.
    void SecondHintWithoutAWord() {
        GameSetUp::SetHintsWithoutMove(game, 1);
        game.CmdSolution_Click();
    }
};

TEST_F(EndOfGameHelpTest, TheHelpCountsEachEndOfGameAsTheScoreSheetDoes) {
    const std::string help = HelpSection("fin");
    ASSERT_FALSE(help.empty());
    EXPECT_NE(help.find(kFinalEverywhere), std::string::npos);

    const Ending endings[] = {
        {"classic, the player lays the last tile",
         {kPlayerOrComputerOut},
         HelpRule::PlayerOut,
         {250, 200},
         "EAU",
         "KE?",
         [&](const Ending& e) {
             Start(GameType::Classique, {"EAU"});
             Position(e, "");
             return Scores{LayEauAndValidate(), 0};
         }},
        {"classic, the computer lays the last tile",
         {kPlayerOrComputerOut},
         HelpRule::ComputerOut,
         {120, 100},
         "K?",
         "BAC",
         [&](const Ending& e) {
             Start(GameType::Classique, {"BAC"});
             Position(e, "");
             effects.words.clear();
             Pass();
             return Scores{0, effects.words.empty() ? 0 : effects.words.back().CountP};
         }},
        {"classic, the player's pass is the fourth",
         {kFourPasses, kFourPassesExample},
         HelpRule::EachGains,
         {532, 122},
         "MNN",
         "Q",
         [&](const Ending& e) {
             Start(GameType::Classique, {"ZZZZ"});
             Position(e, "");
             GameSetUp::SetPasses(game, 3);
             Pass();
             return Scores{};
         }},
        {"classic, the computer's pass is the fourth",
         {kFourPasses},
         HelpRule::EachGains,
         {300, 280},
         "K?",
         "ES",
         [&](const Ending& e) {
             Start(GameType::Classique, {"ZZZZ"});
             Position(e, "");
             GameSetUp::SetPasses(game, 2);
             Pass();
             return Scores{};
         }},
        {"classic, the hint finds no word a second time",
         {kHint, kFourPasses},
         HelpRule::EachGains,
         {150, 180},
         "WX",
         "JE",
         [&](const Ending& e) {
             Start(GameType::Classique, {"ZZZZ"});
             Position(e, "");
             SecondHintWithoutAWord();
             return Scores{};
         }},
        {"duplicate, no word for either side",
         {kDuplicateNoWord},
         HelpRule::EachLoses,
         {300, 350},
         "MNN",
         "MNN",
         [&](const Ending& e) {
             Start(GameType::Duplicate, {"ZZZZ"}, Draw(e.playerRack));
             SetScores(e.scores);
             Pass();
             time.Advance(1000); // the clock's tick asks for the end of the turn
             time.Advance(500);
             return Scores{};
         }},
        {"duplicate, the hint finds no word a second time",
         {kHint, kDuplicateNoWord},
         HelpRule::EachLoses,
         {200, 260},
         "KJ?",
         "KJ?",
         [&](const Ending& e) {
             Start(GameType::Duplicate, {"ZZZZ"}, Draw(e.playerRack));
             SetScores(e.scores);
             SecondHintWithoutAWord();
             return Scores{};
         }},
        {"duplicate, the last draw laid to its last tile",
         {kDuplicateAllLaid},
         HelpRule::Stands,
         {310, 290},
         "EAU",
         "EAU",
         [&](const Ending& e) {
             Start(GameType::Duplicate, {"EAU"}, Draw(e.playerRack));
             SetScores(e.scores);
             // EAU is the draw's only word, worth the same wherever it crosses the centre.
             const int points = LayEauAndValidate();
             time.Advance(500);
             return Scores{points, points};
         }},
        {"training, the player passes",
         {kTraining},
         HelpRule::Stands,
         {212, 0},
         "K?",
         "",
         [&](const Ending& e) {
             Start(GameType::Entrainement, {"ZZZZ"});
             Position(e, "ABC");
             Pass();
             return Scores{};
         }},
        {"training, the hint finds no word a second time",
         {kHint, kTraining},
         HelpRule::Stands,
         {90, 0},
         "WX",
         "",
         [&](const Ending& e) {
             Start(GameType::Entrainement, {"ZZZZ"});
             Position(e, "ABC");
             SecondHintWithoutAWord();
             return Scores{};
         }},
        {"training, the last tile laid with the bag empty",
         {kTraining},
         HelpRule::Stands,
         {40, 0},
         "EAU",
         "",
         [&](const Ending& e) {
             Start(GameType::Entrainement, {"EAU"});
             Position(e, "");
             return Scores{LayEauAndValidate(), 0};
         }},
        {"training, passed without a point",
         {kTraining, kTrainingWithoutPoints},
         HelpRule::NoSheet,
         {0, 0},
         "K?",
         "",
         [&](const Ending& e) {
             Start(GameType::Entrainement, {"ZZZZ"});
             Position(e, "ABC");
             Pass();
             return Scores{};
         }},
        {"a classic game stopped",
         {kStopped},
         HelpRule::NoSheet,
         {100, 120},
         "K?",
         "ES",
         [&](const Ending& e) {
             Start(GameType::Classique, {"ZZZZ"});
             Position(e, "ABCDEFGH");
             GameSetUp::SetHistoryCount(game, 2);
             messages.answers = {kAnswerYes};
             game.CmdArret_Click();
             return Scores{};
         }},
    };

    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        for (const std::string& sentence : ending.sentences)
            EXPECT_NE(help.find(sentence), std::string::npos) << "the help says: " << sentence;

        const Scores scored = ending.play(ending);
        const Scores before{ending.scores.player + scored.player,
                            ending.scores.computer + scored.computer};
        const Scores expected = HelpFinals(ending.rule, before, LettersPoints(ending.playerRack),
                                           LettersPoints(ending.computerRack));
        EXPECT_EQ(game.Fields().ScoreJoueur, expected.player);
        EXPECT_EQ(game.Fields().ScoreOrdi, expected.computer);
        if (ending.rule == HelpRule::NoSheet) {
            EXPECT_TRUE(effects.sheets.empty());
            time.Advance(2000);
            EXPECT_TRUE(effects.bestScores.empty());
            continue;
        }
        ASSERT_EQ(effects.sheets.size(), 1u);
        const ScoreSheetView& sheet = effects.sheets[0];
        EXPECT_EQ(sheet.LblE[3].Caption, std::to_string(expected.player));
        if (State().TypePartie != GameType::Entrainement) {
            EXPECT_EQ(sheet.LblE[7].Caption, std::to_string(expected.computer));
        }
        time.Advance(1000);
        ASSERT_EQ(effects.sheetsShown, 1);
        game.FrmFini_Closed();
        time.Advance(500);
        EXPECT_EQ(effects.bestScores, std::vector<int>{expected.player});
    }
}

} // namespace
