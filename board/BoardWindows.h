#pragma once

#include "board/FrmBoiteD.h"
#include "board/FrmChangLet.h"
#include "board/FrmJoc.h"
#include "board/FrmPlato.h"

// The windows of the game board, each one object for the whole run.
struct BoardWindows {
    ::FrmPlato FrmPlato;
    ::FrmJoc FrmJoc;
    ::FrmBoiteD FrmBoiteD;
    ::FrmChangLet FrmChangLet;
};

BoardWindows& Board();
