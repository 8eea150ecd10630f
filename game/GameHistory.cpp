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

    if (state_.TypePartie != 0) {
        ++NbTirages;
    } else if (DemiTour == 1) {
        DemiTour = 2;
    } else if (!(JoueurAPasse && OrdiAPasse)) {
        ++NbTirages;
        DemiTour = 1;
    }
}
