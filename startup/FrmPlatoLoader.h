#pragma once

#include <functional>

// Loads the board window `FrmPlato`: the new-game dialog hands over to it when it unloads.
void LoadFrmPlato();
// Replaces what loading the board window does (tests); an empty loader restores the board.
void SetFrmPlatoLoader(std::function<void()> loader);
