#include "game/Clocks.h"

#include <cstdio>

namespace {

// At least two digits, the sign before them ("-01").
std::string TwoDigits(std::int64_t n) {
    char text[24];
    std::snprintf(text, sizeof text, "%s%02lld", n < 0 ? "-" : "",
                  static_cast<long long>(n < 0 ? -n : n));
    return text;
}

} // namespace

std::int64_t RoundedSeconds(std::int64_t ms) {
    std::int64_t q = ms / 1000;
    std::int64_t r = ms % 1000;
    if (r < 0) { // floor division, so that the half rule holds below zero too
        --q;
        r += 1000;
    }
    if (r > 500 || (r == 500 && q % 2 != 0)) ++q;
    return q;
}

std::string CountdownText(std::int64_t remaining) {
    std::int64_t minutes = remaining / 60;
    if (remaining % 60 != 0 && remaining < 0) --minutes;
    return TwoDigits(minutes) + ":" + TwoDigits(remaining % 60);
}

std::string GameClock::Tick() {
    ++seconds;
    const std::string s = TwoDigits(seconds);
    const std::string m = TwoDigits(minutes);
    const std::string h = TwoDigits(hours);
    if (s == "59") {
        seconds = -1;
        ++minutes;
        if (m == "59") {
            minutes = 0;
            ++hours;
        }
    }
    return h + ":" + m + ":" + s;
}

std::string DurationText(const std::string& clockText) {
    // "HH:MM:SS" with two or more hour digits: keep one hour digit below ten hours.
    const std::size_t hourDigits = clockText.size() - 6;
    if (hourDigits > 2 || (hourDigits == 2 && clockText[0] != '0')) return clockText;
    return clockText.size() >= 7 ? clockText.substr(clockText.size() - 7) : clockText;
}
