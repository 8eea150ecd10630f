#include "common/GameType.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

// The settings and the saved games keep the numbers they have always held.
TEST(GameTypeTest, EachTypeIsStoredAsItsNumberAndReadBack) {
    const std::pair<GameType, std::int32_t> cases[] = {
        {GameType::Classique, 0}, {GameType::Duplicate, 1}, {GameType::Entrainement, 2}};
    for (const auto& [type, stored] : cases) {
        EXPECT_EQ(StoredNumber(type), stored);
        EXPECT_EQ(GameTypeOf(stored), type);
    }
}

// A hand-edited number goes back to the settings as it came.
TEST(GameTypeTest, AnUnknownNumberIsKeptAsItIs) {
    for (const std::int32_t stored : {-1, 3, 7})
        EXPECT_EQ(StoredNumber(GameTypeOf(stored)), stored);
}

} // namespace
