#pragma once

#include "common/ProgramState.h"

#include <gtest/gtest.h>
#include <string>

// Checks that the program state holds the first-run options with the player name `name`.
inline void ExpectDefaultOptions(const ProgramState& s, const std::string& name) {
    EXPECT_EQ(s.NomJoueur, name);
    EXPECT_EQ(s.AffichMessage, "Oui");
    EXPECT_EQ(s.Difficulte, 1);
    EXPECT_EQ(s.Chronometrage, 120);
    EXPECT_EQ(s.ChronoPartie, "no");
    EXPECT_EQ(s.PremierTour, 1);
    EXPECT_EQ(s.TypePartie, GameType::Classique);
    EXPECT_TRUE(s.SonsOK && s.DureePartie && s.Equilibrage);
    EXPECT_EQ(s.LettresReste, 1);
}
