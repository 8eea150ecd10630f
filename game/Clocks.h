#pragma once

#include <cstdint>
#include <string>

// The arithmetic of the move clock and the game clock.

// Whole seconds in `ms` milliseconds, rounded to nearest with an exact half going to the even
// neighbour (1.5 s is 2, 2.5 s is 2).
std::int64_t RoundedSeconds(std::int64_t ms);

// The move clock's text for `remaining` seconds: two-digit minutes, ":", two-digit seconds.
// Minutes are the floor of remaining / 60 and seconds its truncated remainder, so a negative
// time shows oddly until the time-out replaces it.
std::string CountdownText(std::int64_t remaining);

// The game clock: seconds, minutes and hours as it counts them.
struct GameClock {
    int seconds = 0;
    int minutes = 0;
    int hours = 0;

    // One tick: the text to show ("HH:MM:SS") for the second just passed, from the counters
    // as they were; the seconds and minutes roll over after showing "59", so 00:00:59 is
    // followed by 00:01:00 and 00:59:59 by 01:00:00.
    std::string Tick();
};

// The duration label's text for the clock's text: its last seven characters (1:00:00), all
// the hour digits from ten hours on.
std::string DurationText(const std::string& clockText);
