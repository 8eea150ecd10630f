#include "common/ProgramState.h"
#include "game/Game.h"
#include "game/HistoryLine.h"
#include "game/RecordDefinition.h"
#include "lexicon/Letters.h"

void Game::SubHistorique(const std::string& who, const ClsWord& move) {
    ++CoupEnCours;
    display.LblTirage.Caption = TurnText(NbTirages);
    if (!HistoryEventText(who)) {
        state_.MotDef = UpperCased(move.Express);
        ShowRecordDefinition(state_, *this);
    }
    const std::string line = HistoryLine(NbTirages, who, move);
    display.TxtHisto += display.TxtHisto.empty() ? line : state_.SautLigne + line;

    // A classic round is the player's line and the computer's, passes included, under one
    // number; the other games number every line.
    if (state_.TypePartie == GameType::Classique && DemiTour == 1) {
        DemiTour = 2;
    } else {
        ++NbTirages;
        DemiTour = 1;
    }
}
