/*
 * Checks that splitting at CR LF behaves like a split: n separators give n+1 lines, an empty text
 * gives one line, a lone LF or CR does not split, an index past the end gives an empty line, and
 * an owned text keeps its lines valid through moves and copies.
 */
#include "common/TextLines.h"

#include <gtest/gtest.h>

namespace {

TEST(TextLines, SplitsAtCrLfLikeASplit) {
    const std::string text("AA\r\nABC\r\n\0", 10);
    const TextLines lines = TextLines::View(text);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "AA");
    EXPECT_EQ(lines[1], "ABC");
    EXPECT_EQ(lines[2], std::string_view("\0", 1));
    EXPECT_EQ(lines[3], "");

    EXPECT_EQ(TextLines::View("").size(), 1u);
    EXPECT_EQ(TextLines::View("a\nb\r").size(), 1u);
    const TextLines trailing = TextLines::View("a\r\n\r\nb\r\n");
    ASSERT_EQ(trailing.size(), 4u);
    EXPECT_EQ(trailing[1], "");
    EXPECT_EQ(trailing[3], "");
    EXPECT_TRUE(TextLines().empty());
}

TEST(TextLines, AnOwnedTextSurvivesMoves) {
    TextLines lines = TextLines::Own("x\r\nyz");
    TextLines moved = std::move(lines);
    TextLines copy = moved;
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[1], "yz");
    EXPECT_EQ(moved[0], "x");
}

} // namespace
