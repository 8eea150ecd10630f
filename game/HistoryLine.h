#pragma once

#include "engine/ClsWord.h"

#include <optional>
#include <string>
#include <string_view>

// The lines of the game's history: the turn, then either an event's fixed text or a name, the
// word and its points in columns. Widths count characters, not bytes: the texts are UTF-8.

// The fixed text of an event code ("OrdiPasse"...), 30 characters ending with a "0" in the
// points column; nothing for a name.
std::optional<std::string_view> HistoryEventText(std::string_view who);

// The turn number as the history and the turn label show it: two digits at least ("01").
std::string TurnText(int turn);

// The line of `who` (an event code or a name) at `turn`; a name's line shows `move`'s word in
// upper case and its points.
std::string HistoryLine(int turn, std::string_view who, const ClsWord& move);

// Whether the last line of `history` (lines joined by CR LF) carries the number `turn`: in a
// classic game the next line then closes that round rather than opening the next one.
bool RoundOpen(std::string_view history, int turn);

// The number of characters of UTF-8 `text`.
std::size_t CharacterCount(std::string_view text);
