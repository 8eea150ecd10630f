#pragma once

#include "BoardProgram.h"
#include "BoxAnswers.h"
#include "LayerTable.h"
#include "PlayBounds.h"
#include "TurnRobot.h"
#include "Violations.h"
#include "common/GameType.h"
#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "common/Random.h"
#include "common/VirtualTime.h"
#include "common/qt/QtResources.h"
#include "game/SavedGame.h"

#include <cstdint>
#include <functional>

// Whole games played by the mixed robot in the game layer, as selfplay plays them untimed, with
// the program's own data: what a player would save of them, and how they end.
class PlayedGames {
public:
    // Each time the player is to play and the board window's save button is offered, the record
    // that button writes.
    std::function<void(const SavedGameRecord&)> saved;
    // Each game that ended by itself, with the type it was and the player's final score.
    std::function<void(GameType type, int score)> ended;

    PlayedGames() {
        SetResourceProvider(&resources_);
        SetUpBoardProgram();
        SetMessageService(&boxes_);
        boxes_.holdMs = [this] { return robot_.HoldMs(); };
        clock_.SearchesTakeTime(kSearchStepMs);
    }
    ~PlayedGames() {
        table_.Close();
        SetMessageService(nullptr);
        SetResourceProvider(nullptr);
    }
    PlayedGames(const PlayedGames&) = delete;
    PlayedGames& operator=(const PlayedGames&) = delete;

    // Plays the game of `seed`, of type seed % 3 as selfplay chooses it.
    void Play(std::uint64_t seed) {
        Randomize(seed);
        robot_.Seed(seed);
        robot_.ChooseOptions(seed, false);
        State().TypePartie = GameTypeOf(static_cast<int>(seed % 3));
        table_.Open();
        Game& game = table_.Partie();
        for (int events = 0; !GameEnded(game); ++events) {
            // A game stuck in a loop or waiting for nothing is stopped; selfplay tells why.
            const bool stuck =
                events == kMaxEvents || (!robot_.CanAct() && !clock_.Advance(kStuckMs, [&] {
                    return robot_.CanAct() || GameEnded(game);
                }));
            if (stuck) {
                table_.ForceStop();
            } else if (robot_.CanAct()) {
                const BoardDisplay& d = game.Display();
                if (d.CmdEnregPart.Visible && d.CmdEnregPart.Enabled && saved)
                    saved(SavedGameValues(game, State()));
                robot_.Play();
            }
        }
        clock_.Advance(kEndMs);
        table_.Finish();
        if (!GameStopped(game) && ended) ended(State().TypePartie, game.Fields().ScoreJoueur);
    }

private:
    QtResources resources_;
    VirtualTime clock_;
    Violations violations_;
    BoxAnswers boxes_{clock_, violations_};
    LayerTable table_{boxes_};
    TurnRobot robot_{RobotKind::Mixed, table_, clock_, boxes_, kSearchStepMs};
};
