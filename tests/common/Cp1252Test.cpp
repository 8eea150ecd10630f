#include "common/Cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, DecodesTheCodePageNotLatin1) {
    EXPECT_EQ(Cp1252ToUtf8("l\x92"
                           "arbre"),
              "l’arbre");
    EXPECT_EQ(Cp1252ToUtf8("\x80 \x9C\x8C \xA7 \xE9t\xE9 \xC0"), "€ œŒ § été À");
    EXPECT_EQ(Cp1252ToUtf8("ABC\r\n"), "ABC\r\n");
    EXPECT_EQ(Cp1252ToUtf8("\x92\xFF"), "’ÿ");
}

TEST(Cp1252, DecodesEachOfTheBytesThatDifferFromLatin1) {
    // Python's cp1252 codec for 0x80..0x9F; the five bytes it leaves undefined (0x81, 0x8D, 0x8F,
    // 0x90, 0x9D) keep their own value.
    const char* const expected[32] = {
        "\u20AC", "\u0081", "\u201A", "\u0192", "\u201E", "\u2026", "\u2020", "\u2021",
        "\u02C6", "\u2030", "\u0160", "\u2039", "\u0152", "\u008D", "\u017D", "\u008F",
        "\u0090", "\u2018", "\u2019", "\u201C", "\u201D", "\u2022", "\u2013", "\u2014",
        "\u02DC", "\u2122", "\u0161", "\u203A", "\u0153", "\u009D", "\u017E", "\u0178",
    };
    for (int byte = 0x80; byte <= 0x9F; ++byte)
        EXPECT_EQ(Cp1252ToUtf8(std::string(1, static_cast<char>(byte))), expected[byte - 0x80])
            << std::hex << byte;
}

} // namespace
