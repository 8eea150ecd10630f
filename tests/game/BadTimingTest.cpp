// The game's timers falling due inside every modal box and inside the search's event turns, in
// each game type: each action still makes at most one turn transition, every tile is kept and
// no search starts inside another.
#include "GameFixture.h"
#include "common/Events.h"
#include "common/Scheduler.h"
#include "game/Bag.h"
#include "support/GameSetUp.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace {

enum class Box {
    Joker,
    Exchange,
    ExchangeWarning,
    BoardMessage,
    ScoreSheet,
    StopQuestion,
    TrainingPass,
    Carrelix,
    Search,
    WindowBox
};
enum class Fired { TimeOut, TimNext, TimPasseEnDupli, TimFrmFin };

const char* Name(Box box) {
    constexpr const char* names[] = {
        "joker prompt",  "exchange dialog", "exchange warning", "board message", "score sheet",
        "stop question", "training pass",   "carrelix",         "search",        "window's box"};
    return names[static_cast<int>(box)];
}
const char* Name(Fired timer) {
    constexpr const char* names[] = {"time-out", "TimNext", "TimPasseEnDupli", "TimFrmFin"};
    return names[static_cast<int>(timer)];
}

// The window's own modal boxes, each running `whileOpen` as its event loop would run timers.
class ModalEffects : public RecordedEffects {
public:
    void BoardMessage(const std::string& text) override {
        Open(Box::BoardMessage);
        RecordedEffects::BoardMessage(text);
    }
    std::string AskJokerLetter() override {
        Open(Box::Joker);
        return RecordedEffects::AskJokerLetter();
    }
    std::string AskExchange() override {
        Open(Box::Exchange);
        return RecordedEffects::AskExchange();
    }
    void ShowScoreSheet() override {
        Open(Box::ScoreSheet);
        RecordedEffects::ShowScoreSheet();
    }
    void Open(Box box) {
        nested += open > 0;
        ++open;
        if (whileOpen) whileOpen(box);
        --open;
    }
    std::function<void(Box)> whileOpen;
    // Boxes opened while another was open.
    int open = 0;
    int nested = 0;
};

// Message boxes: each runs `whileOpen`, then a question is answered by `answer` and any other
// box with OK.
class TimedMessages : public MessageService {
public:
    explicit TimedMessages(ModalEffects& modal) : effects(modal) {}
    std::int16_t Show(const std::string& text, int code, const std::string&) override {
        shown.push_back(text);
        nested += effects.open > 0 || open > 0;
        ++open;
        if (whileOpen) whileOpen(text);
        --open;
        return code == 0 || code == 64 ? kAnswerOk : answer(text);
    }
    ModalEffects& effects;
    std::vector<std::string> shown;
    int open = 0;
    int nested = 0;
    std::function<void(const std::string&)> whileOpen;
    std::function<std::int16_t(const std::string&)> answer = [](const std::string&) {
        return kAnswerYes;
    };
};

struct Case {
    int type;
    Box box;
    Fired timer;
};

// Timed games of 30 seconds a move on the tools frame's preset bag "ABOLIE?ANGLAISENTEA" (the
// player's first rack a, b, o, l, i, e, ?), or on the full bag (a rack of seven A) for an
// exchange.
class BadTimingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetMessageService(&boxes);
        State().ChronoPartie = "yes";
        State().Chronometrage = 30;
        SetEventsHook(
            [this] {
                ++depth;
                maxDepth = std::max(maxDepth, depth);
                Opened(Box::Search);
                --depth;
            },
            0);
    }
    void TearDown() override {
        SetEventsHook({});
        play.Unload();
        GameTest::TearDown();
    }

    void Start(const Case& c) {
        const bool exchange = c.box == Box::Exchange || c.box == Box::ExchangeWarning;
        // Without a word for the computer's rack "ANGLAIS", the computer passes.
        if (c.box == Box::BoardMessage)
            LoadFixtureDictionary(resources, {"BOA", "ABOLIES"});
        else
            LoadFixtureDictionary(resources, {"BOA", "BOAS", "BOL", "LA", "AN", "NA", "ANE",
                                              "ABOLIES", "GALA", "SAIN", "ANGLAIS", "AA", "AAS"});
        State().AffichMessage =
            c.box == Box::Carrelix || c.box == Box::ExchangeWarning ? "Oui" : "Non";
        State().TypePartie = GameTypeOf(c.type);
        play.Load(kGeometry);
        if (!exchange) GameSetUp::SetBagOption(play, 3);
        play.CmdNew_Click();
        bag = Sorted(play.AllTiles());
        box = c.box;
        timer = c.timer;
        boxes.whileOpen = [this](const std::string& text) {
            if (text.find("dépassé") != std::string::npos) return; // the time-out's own box
            Opened(text.find("carrelix") != std::string::npos       ? Box::Carrelix
                   : text.find("abandonner") != std::string::npos   ? Box::StopQuestion
                   : text.find("entraînement") != std::string::npos ? Box::TrainingPass
                   : text.find("Attention !") != std::string::npos  ? Box::ExchangeWarning
                                                                    : Box::BoardMessage);
        };
        modal.whileOpen = [this](Box opened) { Opened(opened); };
        if (c.box == Box::StopQuestion) {
            // Two lines: the stop asks first.
            GameSetUp::SetHistoryCount(play, 2);
            GameSetUp::SetHistory(play, "01 Le joueur passe son tour 0\r\n01 Ordinateur  la 2");
        }
        // Near the end of the think time: the time-out falls in the box.
        time.Advance(29'000);
    }

    // Inside the box of the case, the first time it opens, the case's timer falls due.
    void Opened(Box opened) {
        if (!acting || opened != box || fired) return;
        fired = true;
        switch (timer) {
        case Fired::TimeOut:
            time.Advance(2'000);
            break;
        case Fired::TimNext:
            time.Advance(2'500);  // the time-out, then the pass it arms half a second later
            play.TimNext_Timer(); // and a late second firing
            break;
        case Fired::TimPasseEnDupli:
            time.Advance(1'000);
            play.TimPasseEnDupli_Timer();
            break;
        case Fired::TimFrmFin:
            time.Advance(1'500);
            break;
        }
    }

    // The player's action that opens the case's box.
    void Act() {
        switch (box) {
        case Box::Joker:
            modal.jokerAnswers = {"S"};
            DragToSquare(play, 6, 7, 7);
            break;
        case Box::Carrelix:
            modal.jokerAnswers = {"S"};
            for (int i = 0; i < 7; ++i)
                DragToSquare(play, i, 7 + i, 7); // ABOLIE + ? as S: ABOLIES, 66 points
            play.CmdValider_Click();
            break;
        case Box::Exchange:
        case Box::ExchangeWarning:
            modal.exchangeAnswer = "0,5,";
            play.CmdChange_Click();
            break;
        case Box::ScoreSheet:
            GameSetUp::SetPasses(play, 3);
            GameSetUp::SetPlayerScore(play, 40);
            play.CmdSauterTr_Click();
            break;
        case Box::StopQuestion:
            boxes.answer = [](const std::string& text) {
                return text.find("abandonner") != std::string::npos ? kAnswerNo : kAnswerYes;
            };
            play.CmdArret_Click();
            break;
        case Box::TrainingPass:
            boxes.answer = [](const std::string&) { return kAnswerNo; };
            play.CmdSauterTr_Click();
            break;
        case Box::BoardMessage:
        case Box::Search:
            play.CmdSauterTr_Click();
            break;
        case Box::WindowBox: {
            // The saving, opening and deleting boxes and the close question: the game waits
            // behind them.
            const std::string history = play.Display().TxtHisto;
            const std::size_t shown = boxes.shown.size();
            {
                const Game::OpenBox open(play);
                Opened(Box::WindowBox);
            }
            EXPECT_EQ(play.Display().TxtHisto, history) << "the game went on behind the box";
            EXPECT_EQ(boxes.shown.size(), shown) << "a box over the window's box";
            break;
        }
        }
    }

    std::vector<std::string> History() const {
        std::vector<std::string> lines;
        std::istringstream text(play.Display().TxtHisto);
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }
    static bool Computers(const std::string& line) { return line.find("rdinateur") != line.npos; }

    ModalEffects modal;
    TimedMessages boxes{modal};
    Game play{State(), modal};
    std::string bag;
    Box box = Box::Search;
    Fired timer = Fired::TimeOut;
    bool acting = false;
    bool fired = false;
    int depth = 0;
    int maxDepth = 0;
};

TEST_F(BadTimingTest, TimersFallingDueInsideBoxesAndSearchesChangeOneTurnAtMost) {
    std::vector<Case> cases;
    const Fired timers[] = {Fired::TimeOut, Fired::TimNext, Fired::TimPasseEnDupli,
                            Fired::TimFrmFin};
    for (int type = 0; type < 3; ++type)
        for (Box b :
             {Box::Joker, Box::Exchange, Box::ExchangeWarning, Box::BoardMessage, Box::ScoreSheet,
              Box::StopQuestion, Box::TrainingPass, Box::Carrelix, Box::Search, Box::WindowBox}) {
            // Boxes that a game type never opens.
            const bool exchange = b == Box::Exchange || b == Box::ExchangeWarning;
            if ((exchange && type == 1) || (b == Box::BoardMessage && type != 0) ||
                (b == Box::TrainingPass && type != 2) || (b == Box::Search && type == 2))
                continue;
            for (Fired t : timers)
                cases.push_back({type, b, t});
        }
    int opened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("type ") + std::to_string(c.type) + ", " + Name(c.box) + ", " +
                     Name(c.timer));
        fired = false;
        maxDepth = 0;
        boxes.nested = modal.nested = 0;
        boxes.answer = [](const std::string&) { return kAnswerYes; };
        Start(c);
        const std::size_t before = History().size();
        acting = true;
        Act();
        time.Advance(3'000); // the score sheet's second, and what the action left pending
        acting = false;
        boxes.whileOpen = nullptr;
        modal.whileOpen = nullptr;
        opened += fired;

        const bool ended = State().PartieTerminee || !play.Display().CmdArret.Visible;
        EXPECT_EQ(Sorted(play.AllTiles()), bag) << "tiles lost or made";
        EXPECT_LE(maxDepth, 1) << "a search inside another";
        EXPECT_FALSE(play.ActionRunning());
        EXPECT_FALSE(play.Fields().PlateauJeu->SubCherche());
        const std::vector<std::string> lines = History();
        EXPECT_EQ(boxes.nested + modal.nested, 0) << "a box opened over another";
        if (!ended) {
            EXPECT_EQ(static_cast<int>(lines.size()), play.Fields().CoupEnCours);
        }
        if (c.type == 0) {
            // The computer answers once: never twice in a row, nor the player.
            int answers = 0;
            for (std::size_t i = before; i < lines.size(); ++i)
                answers += Computers(lines[i]);
            EXPECT_LE(answers, 1) << play.Display().TxtHisto;
            for (std::size_t i = 1; i < lines.size(); ++i)
                EXPECT_NE(Computers(lines[i]), Computers(lines[i - 1])) << play.Display().TxtHisto;
        } else if (c.type == 1) {
            // A concluded turn writes the laid word's line, after a pass's line.
            int concluded = 0;
            for (std::size_t i = before; i < lines.size(); ++i)
                concluded += lines[i].find("passe") == std::string::npos;
            EXPECT_LE(concluded, 1) << "a duplicate turn concluded twice\n"
                                    << play.Display().TxtHisto;
        }
        play.Unload();
    }
    EXPECT_GT(opened, static_cast<int>(cases.size()) * 3 / 4) << "most boxes opened";
}

// The end of a game's own boxes (the score sheet, the best-score check) and the window's boxes
// (the close question, the best scores, the about box, each an OpenBox of the window): one at a
// time, whichever comes first.
class EndOfGameBoxesTest : public GameTest {
protected:
    // Notes whether the game's boxes were held back while the sheet and the check were open.
    class Effects : public RecordedEffects {
    public:
        void ShowScoreSheet() override {
            RecordedEffects::ShowScoreSheet();
            heldInSheet = game->ActionRunning();
        }
        void CheckBestScore(int score) override {
            RecordedEffects::CheckBestScore(score);
            heldInCheck = game->ActionRunning();
        }
        const Game* game = nullptr;
        bool heldInSheet = false;
        bool heldInCheck = false;
    };

    void SetUp() override {
        GameTest::SetUp();
        watched.game = &play;
        State().TypePartie = GameType::Entrainement;
        play.Load(kGeometry);
        play.CmdNew_Click();
        // A training game of 40 points ends on the player's pass.
        GameSetUp::SetPlayerScore(play, 40);
        messages.answers = {kAnswerYes};
        play.CmdSauterTr_Click();
        ASSERT_EQ(watched.sheets.size(), 1u);
    }
    void TearDown() override {
        play.Unload();
        GameTest::TearDown();
    }

    Effects watched;
    Game play{State(), watched};
};

TEST_F(EndOfGameBoxesTest, TheScoreSheetAndTheBestScoreCheckWaitForTheWindowsBoxes) {
    {
        // The close question, opened within the second before the sheet.
        const Game::OpenBox box(play);
        time.Advance(3'000);
        EXPECT_EQ(watched.sheetsShown, 0) << "no sheet over the window's box";
    }
    time.Advance(500);
    EXPECT_EQ(watched.sheetsShown, 1) << "the sheet once the box is closed";
    EXPECT_TRUE(watched.heldInSheet) << "nothing opens over the sheet";
    EXPECT_FALSE(play.ActionRunning());

    play.FrmFini_Closed();
    {
        // The close question, opened within the half second after the sheet.
        const Game::OpenBox box(play);
        time.Advance(3'000);
        EXPECT_TRUE(watched.bestScores.empty()) << "no best-score question over the window's box";
    }
    time.Advance(500);
    EXPECT_EQ(watched.bestScores, std::vector<int>{40});
    EXPECT_TRUE(watched.heldInCheck) << "nothing opens over the best-score question";
    EXPECT_FALSE(play.ActionRunning());
}

TEST_F(EndOfGameBoxesTest, BoxesOfTheWindowMayCloseInAnyOrder) {
    // The best-scores window opens inside the best-score question and outlives it.
    std::optional<Game::OpenBox> question(std::in_place, play);
    std::optional<Game::OpenBox> bestScores(std::in_place, play);
    question.reset();
    EXPECT_TRUE(play.ActionRunning()) << "the best-scores window is still open";
    bestScores.reset();
    EXPECT_FALSE(play.ActionRunning());
}

} // namespace
