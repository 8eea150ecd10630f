/*
 * Turns a score record into what the score sheet shows, and builds such records. ScoreRecord and
 * TrainingScoreRecord write eight "|"-joined fields. AffichageScore starts from the loaded sheet,
 * splits the record with ScoreRecordFields and copies fields 0 to 7 into values 0 to 7. A filler
 * chosen by game type then rewrites captions, header looks and greying. Only the classic filler
 * can set CompletedFinals.
 */
#include "game/ScoreSheet.h"

#include "common/LeadingNumber.h"
#include "lexicon/Letters.h"

#include <cstdlib>

namespace {

// A penalty cell of a blocked classic game: one's own deduction, then the other side's
// letters gained.
std::string DeductionThenGain(const std::string& own, const std::string& other) {
    // substr(2) drops the "- " of the other side's deduction, so own "- 12" and other "- 7" give
    // "- 12 + 7"; FillClassic checks that both are deductions before calling this.
    return own + " + " + other.substr(2);
}

// Dashes the scores before the count and the penalties, then brings them back from the record only
// when the player's rack still holds letters; both rows then show that rack as their letters left.
void FillDuplicate(ScoreSheetView& view, const std::array<std::string, kScoreRecordFields>& f,
                   std::string_view playerRack) {
    view.Caption = "  Score de la partie en mode duplicate";
    for (int header : {1, 2, 4})
        view.LblD[header].Look = HeaderLook::Greyed;
    for (int value : {1, 2, 5, 6})
        view.LblE[value].Caption = "-";
    if (playerRack.empty()) return;
    // Both sides played the same draws, so the letters left are the same on both rows.
    view.LblD[1].Look = view.LblD[2].Look = HeaderLook::Whitened;
    for (int value : {1, 2, 5, 6})
        view.LblE[value].Caption = f[value];
    view.LblE[8].Caption = view.LblE[9].Caption = UpperCased(playerRack);
}

// Leaves only the player's name and final score readable: penalties and every computer value are
// dashed, and the computer's row is greyed too.
void FillTraining(ScoreSheetView& view) {
    view.Caption = "  Score de la partie en mode entraînement";
    for (int header : {1, 2, 4})
        view.LblD[header].Look = HeaderLook::Greyed;
    for (int value : {4, 5, 6, 7})
        view.LblE[value].Greyed = true;
    for (int value : {1, 2, 4, 5, 6, 7})
        view.LblE[value].Caption = "-";
}

void FillClassic(ScoreSheetView& view, const std::array<std::string, kScoreRecordFields>& f,
                 std::string_view playerRack, std::string_view computerRack) {
    view.Caption = "  Score de la partie contre l'ordinateur";
    if (!playerRack.empty()) view.LblE[8].Caption = UpperCased(playerRack);
    if (!computerRack.empty()) view.LblE[9].Caption = std::string(computerRack);
    // A blocked game with letters on both racks: each side also gains the other's letters.
    // Only deductions are completed; a record with a gain has counted the letters already.
    if (playerRack.empty() || computerRack.empty() || !IsDeduction(f[2]) || !IsDeduction(f[6]))
        return;
    // Each final adds the points the other side was deducted: a player final of "100" with "- 5"
    // and a computer final of "80" with "- 12" give 112 and 85, shown as "- 5 + 12" and "- 12 +
    // 5".
    const int player = LeadingNumber(f[3]) + AdjustmentPoints(f[6]);
    const int computer = LeadingNumber(f[7]) + AdjustmentPoints(f[2]);
    view.LblE[2].Caption = DeductionThenGain(f[2], f[6]);
    view.LblE[3].Caption = std::to_string(player);
    view.LblE[6].Caption = DeductionThenGain(f[6], f[2]);
    view.LblE[7].Caption = std::to_string(computer);
    view.Finals = CompletedFinals{player, computer};
}

} // namespace

std::string Deduction(int points) {
    return "- " + std::to_string(points);
}

std::string Gain(int points) {
    return "+ " + std::to_string(points);
}

bool IsDeduction(std::string_view adjustment) {
    return adjustment.starts_with("- ");
}

int AdjustmentPoints(std::string_view adjustment) {
    return std::abs(LeadingNumber(adjustment));
}

int AdjustedScore(int before, std::string_view adjustment) {
    return before + LeadingNumber(adjustment);
}

std::string ScoreRecord(const ScoreSide& player, const ScoreSide& computer) {
    std::string record;
    for (const ScoreSide* side : {&player, &computer}) {
        if (!record.empty()) record += '|';
        // The final field comes from AdjustedScore, so it always agrees with the before and
        // adjustment fields.
        record += side->name + '|' + std::to_string(side->before) + '|' + side->adjustment + '|' +
                  std::to_string(AdjustedScore(side->before, side->adjustment));
    }
    return record;
}

std::string TrainingScoreRecord(const std::string& name, int score) {
    const std::string points = std::to_string(score);
    // The player's score appears twice around a "0" adjustment, and four dashes take the
    // computer's side, keeping the eight fields.
    return name + '|' + points + '|' + kNoAdjustment + '|' + points + "|-|-|-|-";
}

std::array<std::string, kScoreRecordFields> ScoreRecordFields(std::string_view record) {
    std::array<std::string, kScoreRecordFields> fields;
    // Each pass takes the text up to the next "|"; when none is left, substr takes the rest and
    // the loop stops, so "a|b" gives "a", "b" and six empty fields, and text beyond the eighth
    // field is dropped.
    for (std::string& field : fields) {
        const std::size_t bar = record.find('|');
        field = record.substr(0, bar);
        if (bar == std::string_view::npos) break;
        record.remove_prefix(bar + 1);
    }
    return fields;
}

ScoreSheetView LoadedScoreSheet(const std::string& lineBreak) {
    ScoreSheetView view;
    view.LblD[0].Caption = "JOUEURS";
    view.LblD[1].Caption = "Score av" + lineBreak + "décompte";
    view.LblD[2].Caption = "Pts de" + lineBreak + "pénalité";
    view.LblD[3].Caption = "Score" + lineBreak + "final";
    view.LblD[4].Caption = "Lettres" + lineBreak + "en reste";
    // One entry per value: the player's scores read "0", and the computer's scores and both
    // letters-left values read "-".
    const char* design[] = {"", "0", "0", "0", "", "-", "-", "-", "-", "-"};
    for (std::size_t i = 0; i < view.LblE.size(); ++i)
        view.LblE[i].Caption = design[i];
    return view;
}

ScoreSheetView AffichageScore(std::string_view record, GameType typePartie,
                              std::string_view playerRack, std::string_view computerRack,
                              const std::string& lineBreak) {
    ScoreSheetView view = LoadedScoreSheet(lineBreak);
    const auto fields = ScoreRecordFields(record);
    // Values 8 and 9 are not in the record; they keep "-" unless a filler sets them.
    for (std::size_t i = 0; i < fields.size(); ++i)
        view.LblE[i].Caption = fields[i];
    if (typePartie == GameType::Duplicate)
        FillDuplicate(view, fields, playerRack);
    else if (typePartie == GameType::Entrainement)
        FillTraining(view);
    else
        FillClassic(view, fields, playerRack, computerRack);
    return view;
}
