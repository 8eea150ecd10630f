#pragma once

#include <string_view>

// The whole number a text starts with, read leniently as the game's texts need: blanks are
// skipped wherever they stand ("- 12" reads -12), one sign may lead, and reading stops at the
// first other character. A text without digits reads 0; a magnitude beyond nine digits reads
// 999,999,999, so that two such numbers still add up within an int.
int LeadingNumber(std::string_view text);
