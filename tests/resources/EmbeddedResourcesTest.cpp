// Every resource the program looks up by type and number must be listed in resources.qrc
// under the alias "TYPE/N" ("TYPE@3x/N" for a picture's large copy) and be a file of the folder;
// the pictures must be images Qt reads.

#include "support/Seams.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

namespace {

// Builds a number from four bytes starting at at, most significant first, as PNG stores its header
// fields; bytes must hold at + 4 bytes.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST(EmbeddedResources, EveryResourceOfTheProgramIsListedWithAFile) {
    const std::string qrc = ReadSourceFile("resources/resources.qrc");
    // Group 1 is the alias: capitals and digits, an optional @3x, a slash, then a number. Group 2
    // is the file path. An entry whose alias has another shape is not matched, so it surfaces as
    // missing from the set below.
    const std::regex entry(R"re(<file alias="([A-Z0-9]+(?:@3x)?/[0-9]+)">([^<]+)</file>)re");
    std::set<std::string> aliases;
    for (auto it = std::sregex_iterator(qrc.begin(), qrc.end(), entry);
         it != std::sregex_iterator(); ++it) {
        aliases.insert((*it)[1].str());
        // An empty read counts as a missing or empty file under resources/.
        EXPECT_FALSE(ReadSourceFile("resources/" + (*it)[2].str()).empty()) << (*it)[2].str();
    }
    const std::set<std::string> expected = {"DICTIONNAIRE2A12/102",
                                            "DATADEF/100",
                                            "M23/116",
                                            "DURESJ/117",
                                            "DURESK/118",
                                            "DURESQ/119",
                                            "DURESW/120",
                                            "DURESX/121",
                                            "DURESY/122",
                                            "DURESZ/123",
                                            "SONS/101",
                                            "SONS/102",
                                            "SONS/103",
                                            "SONS/104",
                                            "SONS/105",
                                            "SONS/106",
                                            "BITMAP/101",
                                            "BITMAP@3x/101",
                                            "BITMAP/102",
                                            "BITMAP@3x/102",
                                            "LOGO/1",
                                            "LOGO@3x/1",
                                            "AIDE/1",
                                            "LICENCE/1"};
    // Set equality fails both on an expected resource left out of the list and on a listed alias
    // outside it.
    EXPECT_EQ(aliases, expected);
}

TEST(EmbeddedResources, PicturesArePngImagesOfAUsableSize) {
    for (const std::string name : {"BITMAP101.png", "BITMAP101@3x.png", "BITMAP102.png",
                                   "BITMAP102@3x.png", "LOGO1.png", "LOGO1@3x.png"}) {
        const std::string bytes = ReadSourceFile("resources/" + name);
        // A PNG starts with an 8-byte signature. The first chunk's length follows, then its type
        // IHDR at byte 12, then the big-endian width and height at bytes 16 and 20; hence the
        // 24-byte minimum.
        ASSERT_GE(bytes.size(), 24u) << name;
        EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n") << name;
        EXPECT_EQ(bytes.substr(12, 4), "IHDR") << name;
        // At least 100 pixels wide and 50 high.
        EXPECT_GE(BigEndian(bytes, 16), 100u) << name;
        EXPECT_GE(BigEndian(bytes, 20), 50u) << name;
    }
}

} // namespace
