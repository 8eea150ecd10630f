/*
 * Reads a text's leading whole number in one pass over its characters, skipping blanks anywhere
 * and clamping the magnitude before it can overflow an int.
 */
#include "common/LeadingNumber.h"

namespace {

constexpr int kLargest = 999'999'999;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

int LeadingNumber(std::string_view text) {
    bool sign = false, negative = false;
    int magnitude = 0;
    for (const char c : text) {
        if (IsBlank(c)) continue;
        if (!sign && magnitude == 0 && (c == '-' || c == '+')) {
            sign = true;
            negative = c == '-';
            continue;
        }
        if (c < '0' || c > '9') break;
        sign = true; // a sign after the first digit ends the number
        // The clamp is tested before multiplying. With magnitude 99,999,999 and digit 9, the bound
        // (999,999,999 − 9) / 10 is 99,999,999 and is not exceeded, so the result becomes
        // 999,999,999; any further digit keeps it there.
        magnitude = magnitude > (kLargest - (c - '0')) / 10 ? kLargest : magnitude * 10 + (c - '0');
    }
    return negative ? -magnitude : magnitude;
}
