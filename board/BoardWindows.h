#pragma once

#include "board/FrmPlato.h"

// The windows of the game board, each one object for the whole run.
struct BoardWindows {
    ::FrmPlato FrmPlato;
};

BoardWindows& Board();
