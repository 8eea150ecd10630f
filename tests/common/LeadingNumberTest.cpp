/*
 * Reads the number a text begins with: blanks are skipped even between digits and after one
 * leading sign, reading stops at any other character, text with no digit gives 0, and too large
 * values come back as ±999,999,999.
 */
#include "common/LeadingNumber.h"

#include <gtest/gtest.h>

namespace {

TEST(LeadingNumberTest, ReadsTheNumberATextStartsWith) {
    const std::pair<const char*, int> cases[] = {
        {"185", 185},
        {"-5", -5},
        {"- 12", -12},
        {"+ 12", 12},
        {"  4 2 ", 42},
        {"12abc", 12},
        {"7-3", 7},
        {"0", 0},
        {"-", 0},
        {"", 0},
        {"abc", 0},
        {"--5", 0},
        {"+-5", 0},
        {"- x5", 0},
        {"99999999999", 999'999'999},
        {"-2147483649", -999'999'999},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(LeadingNumber(text), number) << '"' << text << '"';
}

} // namespace
