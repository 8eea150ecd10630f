/*
 * Writes out every tile of a game for the tile check. Board cells are scanned row by row, column
 * inner; then come the rack's non-empty tags, and the computer's rack and the bag together on one
 * line. Counts are string lengths.
 */
#include "game/TileCheck.h"

#include "engine/ClsPlateau.h"

namespace {

std::string CountLine(const std::string& caption, const std::string& tiles) {
    // For "Reste: " and "ABC" this gives "Reste: ABC-3".
    return caption + tiles + "-" + std::to_string(tiles.size());
}

} // namespace

TileCheckReport CheckTiles(const ClsPlateau* board, const std::vector<std::string>& rackTags,
                           const std::string& computerRack, const std::string& bag,
                           const std::string& br) {
    std::string grid, rack, text;
    if (board)
        for (int row = 0; row < ClsPlateau::kSize; ++row)
            for (int col = 0; col < ClsPlateau::kSize; ++col)
                if (const char c = board->Cell(col, row)) {
                    grid += c;
                    text += br + c;
                }
    for (const std::string& tag : rackTags)
        if (!tag.empty()) {
            rack += tag;
            text += br + tag;
        }
    text += br + computerRack + bag;
    // A null board adds nothing, so its count is 0.
    const std::size_t total = grid.size() + rack.size() + computerRack.size() + bag.size();
    std::string message = CountLine("Grille: ", grid) + br + CountLine("Chevalet: ", rack) + br +
                          CountLine("Let UC: ", computerRack) + br + CountLine("Reste: ", bag) +
                          br + "TOTAL: " + std::to_string(total) + br +
                          "                     LES LETTRES ON ÉTÉ COPIÉES DANS LE PRESSE-PAPIER.";
    return {std::move(text), std::move(message)};
}
