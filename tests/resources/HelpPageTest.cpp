// The help shipped with the game must stay true of it: every section it lists at its top is
// there, and its figures are those of the program and of the word list it ships with.

#include "lexicon/ClsDico.h"
#include "support/HelpText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

// The matches of the first group of `pattern` in `text`.
std::set<std::string> Matches(const std::string& text, const char* pattern) {
    const std::regex re(pattern);
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it)
        found.insert((*it)[1].str());
    return found;
}

TEST(HelpPage, EverySectionLinkedFromTheTopIsThere) {
    const std::string help = HelpPage();
    const std::set<std::string> links = Matches(help, R"re(href="#([a-z-]+)")re");
    std::set<std::string> anchors = Matches(help, R"re(name="([a-z-]+)")re");
    anchors.insert("licence-mpl"); // the licence's text, which the window adds after the help
    EXPECT_GE(links.size(), 13u);
    for (const std::string& link : links)
        EXPECT_TRUE(anchors.count(link)) << link;
    EXPECT_NE(help.find("%VERSION%"), std::string::npos) << "the window writes the version there";
}

// The new-game dialog takes the timer off for a training game: the help times none either.
TEST(HelpPage, TellsThatTrainingIsNotTimedAsTheNewGameDialogOffersIt) {
    const std::string section = HelpSection("temps");
    ASSERT_FALSE(section.empty());
    EXPECT_NE(section.find("toujours en entraînement (le choix des options y décoche « Minuter "
                           "la partie »)"),
              std::string::npos);
    EXPECT_EQ(section.find("en entraînement, le jeu demande"), std::string::npos)
        << "no training move runs out";
}

TEST(HelpPage, TellsTheWordListsSizeAsShipped) {
    const std::string list = ReadSourceFile("resources/DICTIONNAIRE2A12.txt");
    const auto words = std::count(list.begin(), list.end(), '\n');
    // Written the French way, with a blank between the thousands.
    std::string figure = std::to_string(words);
    for (auto at = static_cast<std::ptrdiff_t>(figure.size()) - 3; at > 0; at -= 3)
        figure.insert(static_cast<std::size_t>(at), " ");
    EXPECT_NE(HelpPage().find("La liste compte " + figure + " mots"), std::string::npos) << figure;
}

TEST(HelpPage, TellsTheLetterValuesAndTheBagOfTheGame) {
    std::map<int, std::string> letters;
    for (int k = 0; k < 26; ++k) {
        std::string& row = letters[kLetterValues[static_cast<std::size_t>(k)]];
        row += (row.empty() ? "" : ", ") + std::string(1, static_cast<char>('A' + k));
    }
    const std::string help = HelpPage();
    for (const auto& [points, row] : letters)
        EXPECT_NE(help.find("<tr><td>" + std::to_string(points) + "</td><td>" + row + "</td></tr>"),
                  std::string::npos)
            << points << ": " << row;

    const std::string distribution = kDistribution;
    int tiles = 0;
    for (std::size_t at = 0; at + 2 < distribution.size(); at += 3)
        tiles += std::stoi(distribution.substr(at, 2));
    EXPECT_EQ(tiles, 102);
    EXPECT_EQ(distribution.substr(distribution.size() - 3), "02?");
    EXPECT_NE(help.find("Le sac contient 102 jetons, dont deux jokers"), std::string::npos);
}

} // namespace
