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

} // namespace
