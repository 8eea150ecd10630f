#pragma once

#include "BoxAnswers.h"
#include "PlayTable.h"
#include "common/ProgramState.h"
#include "game/GameEffects.h"
#include "game/Hint.h"
#include "game/ScoreSheet.h"

#include <algorithm>

// Games played in the game layer alone: its handlers called as the board window's controls
// call them, and its boxes answered by the robot's script. Like the window, it takes no input
// while the game blocks it, and none on a tile or button that is hidden or disabled; like the
// window's own boxes, the joker prompt, the board's message and the exchange dialog close by
// themselves in the last seconds of a timed move.
class LayerTable : public PlayTable, private GameEffects {
public:
    explicit LayerTable(BoxAnswers& boxes) : boxes_(boxes) {}

    Game& Partie() override { return game_; }

    void Open() override {
        game_.Unload();
        game_.Load(kWindowGeometry);
        game_.CmdNew_Click();
    }
    void Close() override { game_.Unload(); }

    void Drag(int tile, int left, int top) override {
        const TileView& view = game_.Display().PicGamer[tile];
        if (!game_.Display().Enabled || !view.Visible || !view.Enabled) return;
        game_.PicGamer_MouseDown(tile);
        game_.PicGamer_MouseMove(tile, left, top);
        game_.PicGamer_MouseUp(tile);
    }

    void Press(PlayButton button) override {
        const BoardDisplay& d = game_.Display();
        const struct {
            const ButtonView& view;
            void (Game::*click)();
        } buttons[] = {
            {d.CmdValider, &Game::CmdValider_Click}, {d.CmdSauterTr, &Game::CmdSauterTr_Click},
            {d.CmdChange, &Game::CmdChange_Click},   {d.CmdRanger, &Game::CmdRanger_Click},
            {d.CmdArret, &Game::CmdArret_Click},     {d.CmdSolution, &Game::CmdSolution_Click}};
        const auto& [view, click] = buttons[static_cast<int>(button)];
        if (d.Enabled && view.Visible && view.Enabled) (game_.*click)();
    }

    void ForceStop() override { game_.CmdArretBis_Click(); }
    std::optional<Record> Sheet() override { return sheet_; }
    void ForgetSheet() override { sheet_.reset(); }

private:
    // Where the board window lays out its board, rack bar and client area.
    static constexpr TileGeometry kWindowGeometry{
        {6, 6, 691, 691}, {706, 118, 325, 52}, {0, 0, 1036, 735}, 46, 46};

    // The window's own boxes give up in the last seconds of a timed move.
    bool RunOut() const { return State().Timed() && game_.Display().CronoSeconds <= 2; }

    void Refresh() override {}
    void ClearBoard() override {}
    void DrawGrille(const ClsPlateau&) override {
        if (onBoardDrawn) onBoardDrawn();
    }
    void SubDessineMot(const ClsWord&, const ClsPlateau&) override {}

    void BoardMessage(const std::string& text) override {
        boxes_.Opened(text);
        boxes_.Hold([this] { return RunOut(); });
        boxes_.Closed();
    }

    void ShowHint(const HintView& hint) override {
        shownHint = ShownHint{hint.word, hint.PositionLine(), hint.points};
        boxes_.Opened("hint " + hint.word);
        boxes_.Hold([this] { return RunOut(); });
        boxes_.Closed();
    }

    std::string AskJokerLetter() override {
        boxes_.Opened("joker");
        const bool runOut = boxes_.Hold([this] { return RunOut(); });
        std::string letter = runOut ? "E" : boxes_.NextJoker();
        boxes_.Closed();
        return letter;
    }

    std::string AskExchange() override {
        boxes_.Opened("exchange");
        std::string answer;
        if (!boxes_.Hold([this] { return RunOut(); }))
            for (int tile = 0; tile < Game::kRackSize; ++tile)
                if (std::count(boxes_.exchange.begin(), boxes_.exchange.end(), tile))
                    answer += std::to_string(tile) + ",";
        boxes_.exchange.clear();
        boxes_.Closed();
        return answer;
    }

    void LoadScoreSheet(const ScoreSheetView& sheet) override {
        Record record;
        for (std::size_t i = 0; i < record.size(); ++i)
            record[i] = sheet.LblE[i].Caption;
        sheet_ = record;
    }

    void ShowScoreSheet() override {
        boxes_.Opened("score sheet");
        boxes_.Hold();
        boxes_.Closed();
        game_.FrmFini_Closed();
    }

    void CheckBestScore(int) override {}

    BoxAnswers& boxes_;
    Game game_{State(), *this};
    std::optional<Record> sheet_;
};
