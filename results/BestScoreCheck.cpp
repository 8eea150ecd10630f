#include "results/BestScoreCheck.h"

#include "common/ErrorReport.h"
#include "common/MessageBox.h"
#include "common/ProgramState.h"
#include "game/BestScores.h"
#include "results/ResultsWindows.h"
#include "settings/SettingsStore.h"

#include <QDateTime>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// More entries than a table ever holds between two trims means a damaged store.
constexpr std::size_t kMostEntries = 50;

RecordMoment Now() {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().day(), now.date().month(), now.date().year(), now.time().hour(),
            now.time().minute()};
}

} // namespace

void CheckNewScore(GameType typePartie, const std::string& playerName, int finalScore,
                   QWidget* board) {
    ProgramState& s = State();
    const int table = BestScoreTableOf(typePartie);
    const std::string section = BestScoreSection(table);
    const std::string score = std::to_string(finalScore);
    try {
        const BestScoreEntries entries = Settings().GetAllSettings(section);
        if (entries.size() > kMostEntries) throw Failure::IndexOutOfRange();
        s.NouveauScore = static_cast<std::int16_t>(
            std::min(std::abs(finalScore), int{std::numeric_limits<std::int16_t>::max()}));
        if (!ScoreQualifies(finalScore, entries)) {
            s.Message = NotQualifyingText(s.SautLigne);
            MsgBox(kBoxInformation);
            return;
        }
        s.Message = RecordQuestionText(playerName, score, s.SautLigne);
        if (MsgBox(kBoxYesNo + kBoxInformation) != kAnswerYes) return;
        Settings().SaveSetting(section, NextBestScoreKey(entries),
                               BestScoreRecord(score, playerName, Now()));
    } catch (const Failure& failure) {
        // Nothing was recorded and no window opens: `EtatMeilleurs` stays as it was, so that
        // the board window's move clock goes on counting.
        ReportInternalError(127, failure);
        return;
    }
    Results().FrmBest.OpenOnNewScore(board, table);
}
