#pragma once

#include <functional>

// Loads the board window `FrmPlato`: the new-game dialog hands over to it when it unloads.
// The start-up windows know the board only through the loader that the program installs.
void LoadFrmPlato();
// Sets what loading the board window does; an empty loader (the default) loads nothing.
void SetFrmPlatoLoader(std::function<void()> loader);
