/*
 * Checks that SortSaveNames sorts the names as read by character code into SortedSaveNames,
 * leaving State().NomsParties in its read order.
 */
#include "savedgames/SaveNameTables.h"

#include <gtest/gtest.h>

namespace {

class SaveNameTablesTest : public ::testing::Test {
protected:
    // State is reset on both sides, so each test starts from a default ProgramState and leaves
    // none behind.
    void SetUp() override { State() = ProgramState{}; }
    void TearDown() override { State() = ProgramState{}; }

    // Stands in for reading the index by setting the names directly.
    static void Read(const std::vector<std::string>& names) { State().NomsParties = names; }
};

// Character-code order puts a leading blank before capitals and capitals before lower case, so "
// x" comes first and "alain" last. A single name and an empty list pass through unchanged.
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
        EXPECT_EQ(State().NomsParties, read) << "the names as read stay as read";
    }
}

} // namespace
