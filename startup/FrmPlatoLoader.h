#pragma once

#include <functional>

// Loads the board window `FrmPlato`: the new-game dialog hands over to it when it unloads.
// Until the board window is installed here, the program says that the game board is not built
// yet and ends.
void LoadFrmPlato();
// Installs what loading the board window does; an empty loader restores the notice.
void SetFrmPlatoLoader(std::function<void()> loader);
