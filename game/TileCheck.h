#pragma once

#include <string>
#include <vector>

class ClsPlateau;

// The tools' tile check: every tile of the game written out, where it stands, so that a lost
// or doubled tile shows. With no tile lost the total is 102.
struct TileCheckReport {
    // The board's letters row by row, the rack's tags, then the computer's rack followed by the
    // bag, each of the first two kinds one a line; every line begins with `br`.
    std::string clipboard;
    // The counts by place and their total, for the message box.
    std::string message;
};

// `board` may be null (no game set up); `rackTags` holds the rack's tags, place by place.
TileCheckReport CheckTiles(const ClsPlateau* board, const std::vector<std::string>& rackTags,
                           const std::string& computerRack, const std::string& bag,
                           const std::string& br);
