#include "savedgames/SaveNameTables.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class SaveNameTablesTest : public ::testing::Test {
protected:
    void SetUp() override { State() = ProgramState{}; }
    void TearDown() override { State() = ProgramState{}; }

    static void Read(const std::vector<std::string>& names) {
        for (std::size_t i = 0; i < names.size(); ++i)
            State().NomsParties[i + 1] = names[i];
        State().NbParties = static_cast<float>(names.size());
    }
};

TEST_F(SaveNameTablesTest, NamesSortByCharacterCodes) {
    using Names = std::vector<std::string>;
    const std::pair<Names, Names> cases[] = {
        {{"Partie2", "partie1", "Partie10", "Zoe", "12", "Partie"},
         {"12", "Partie", "Partie10", "Partie2", "Zoe", "partie1"}},
        {{"Zoe", "alain", "Alain", "Partie 2", "Partie2", " x"},
         {" x", "Alain", "Partie 2", "Partie2", "Zoe", "alain"}},
        {{"b", "a"}, {"a", "b"}},
        {{"seule"}, {"seule"}},
        {{}, {}},
    };
    for (const auto& [read, sorted] : cases) {
        Read(read);
        SortSaveNames();
        EXPECT_EQ(SortedSaveNames(), sorted);
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            EXPECT_EQ(State().NomsTries[i + 1], sorted[i]);
            EXPECT_EQ(State().NomsParties[i + 1], read[i]) << "the names as read stay as read";
        }
    }
}

TEST_F(SaveNameTablesTest, ACountBeyondTheTablesNeverReachesPastThem) {
    for (std::size_t i = 1; i <= kMaxListedGames; ++i)
        State().NomsParties[i] = "P" + std::to_string(1000 + i);
    for (const float count : {600.0f, 501.0f, 1e9f}) {
        State().NbParties = count;
        SortSaveNames();
        const auto names = SortedSaveNames();
        ASSERT_EQ(names.size(), kMaxListedGames);
        EXPECT_EQ(names.front(), "P1001");
        EXPECT_EQ(names.back(), "P1500");
    }
    for (const float count : {-3.0f, 0.0f, NAN}) {
        State().NbParties = count;
        SortSaveNames();
        EXPECT_TRUE(SortedSaveNames().empty());
    }
}

TEST_F(SaveNameTablesTest, TheTablesHoldFiveHundredNames) {
    EXPECT_EQ(kMaxListedGames, 500u);
}

} // namespace
